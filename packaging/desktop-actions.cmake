# Writes a program's desktop entry with one desktop action per prepared
# experiment, as the program itself lists them (`PROGRAM --versuche`: id, a
# tab, the title), so a launcher's menu in GNOME and KDE offers each.
#   cmake -DPROGRAM=path -DNAME=kettlab -DENTRY=in.desktop -DOUT=out.desktop -P desktop-actions.cmake
execute_process(COMMAND ${PROGRAM} --versuche OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --versuche failed: ${status}")
endif()
file(READ ${ENTRY} entry)
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" lines "${listed}")
set(ids "")
set(actions "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 id)
  list(GET fields 1 title)
  string(APPEND ids "${id};")
  string(APPEND actions "\n[Desktop Action ${id}]\nName=${title}\nExec=${NAME} --versuch ${id}\n")
endforeach()
file(WRITE ${OUT} "${entry}Actions=${ids}\n${actions}")
