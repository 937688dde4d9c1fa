# The browser edition (`make web`) in the three engines school devices run:
# Chromium, WebKitGTK and Firefox ESR, one test with the engine as its
# parameter, the pictures against the desktop window's after the same
# sequence. Only with the web build's folder given, and not under the
# sanitizers: the page is the same.
set(WELLENLABOR_WEB_DIR "" CACHE PATH "The browser edition's build folder; empty: no browser test")
if(WELLENLABOR_WEB_DIR AND NOT WELLENLABOR_SANITIZE)
  add_executable(desktop_picture desktop_picture.cpp)
  target_link_libraries(desktop_picture PRIVATE kettlab_window paarlab_window Qt6::Test)

  # puppeteer, which drives Firefox, and axe-core, exactly as the lock file has them.
  set(npm_dir ${CMAKE_CURRENT_BINARY_DIR}/npm)
  add_custom_command(OUTPUT ${npm_dir}/node_modules/.package-lock.json
    COMMAND ${CMAKE_COMMAND} -E make_directory ${npm_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/package.json
      ${CMAKE_CURRENT_SOURCE_DIR}/package-lock.json ${npm_dir}
    COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --prefix ${npm_dir}
    DEPENDS package.json package-lock.json)
  add_custom_target(browser_test_modules ALL DEPENDS ${npm_dir}/node_modules/.package-lock.json)

  foreach(engine chromium webkit firefox)
    add_test(NAME web_test_${engine}
      COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/web_test.py ${WELLENLABOR_WEB_DIR}
        $<TARGET_FILE:desktop_picture> ${engine} ${npm_dir}/node_modules)
    # One browser at a time: the pace and first-pass checks want the cores.
    set_tests_properties(web_test_${engine} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      RESOURCE_LOCK browser TIMEOUT 600)
  endforeach()
endif()
