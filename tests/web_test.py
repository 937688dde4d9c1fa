#!/usr/bin/env python3
"""The browser edition in a browser engine, opened from file://.

web_test.py WEB_DIR DESKTOP_PICTURE ENGINE NODE_MODULES: WEB_DIR holds
kettlab.html, paarlab.html and index.html; DESKTOP_PICTURE is the tool that
writes the desktop window's picture after the same sequence the pixel test
runs in the page; ENGINE is chromium, webkit or firefox; NODE_MODULES holds
puppeteer (Firefox) and axe-core. Every engine runs the checks of
EveryEngine; Chromium, whose DevTools reach touch, the accessibility tree and
the memory, runs the rest too.
"""
import base64
import json
import os
import random
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

WEB, DESKTOP_PICTURE, ENGINE, NODE_MODULES = sys.argv[1:5]
del sys.argv[1:5]
# The desktop's layout as form_design_test keeps it: controls in window pixels.
DESIGN = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'form_design.txt')
STEPS = 50
FIRST_TRACE = (0, 114, 178)
RECORDER = '[data-window=Messschreiber]'
KEY_CODES = {'F5': 116, 'F6': 117, 'F7': 118, 'F9': 120, 'p': 80, 'Tab': 9, 'Escape': 27, 'ArrowUp': 38, 'ArrowDown': 40}
MB = 1 << 20


def desktop_place(screen, program, control):
    """A control's rectangle in the desktop's main window on that screen."""
    with open(DESIGN, encoding='utf-8') as design:
        blocks = design.read().split('screen ')
    block = next(b for b in blocks if b.startswith(screen + '\n'))
    main = block.split('\nwindow Form1 ')[1 if program == 'kettlab' else 2]
    line = next(l for l in main.splitlines() if l.startswith(control + ' '))
    return [int(n) for n in line.split()[2].split(',')]


def url(page):
    return 'file://' + os.path.join(os.path.abspath(WEB), page + '.html')


class Engine:
    """What every engine's driver does: run script in the page, a pointer, keys."""

    def open(self, program):
        self.get(url(program))
        self.wait('window.wellenlabor && wellenlabor.passes > 0', 10)

    def wait(self, condition, seconds=5):
        end = time.monotonic() + seconds
        while not self.js(condition):
            if time.monotonic() > end:
                raise AssertionError('not within %s s: %s' % (seconds, condition))
            time.sleep(0.02)

    def element(self, name, window='.main'):
        return "document.querySelector('%s [data-name=\"%s\"]')" % (window, name)

    def rect(self, name, window='.main'):
        return self.js(self.element(name, window) + '.getBoundingClientRect().toJSON()')

    def press(self, name, x, y):
        """A left-button click at a point of the viewport."""
        self.pointer('down', x, y)
        self.pointer('up', x, y)

    def drag(self, points):
        self.pointer('down', *points[0])
        for point in points[1:]:
            self.pointer('move', *point)
        self.pointer('up', *points[-1])

    def message(self):
        return self.js("document.getElementById('message').hidden ? '' : document.getElementById('message').textContent")

    def click(self, name, window='.main'):
        self.js(self.element(name, window) + '.click()')

    def pixels(self, picture):
        """The picture's canvas: how many of its pixels are dark, and a checksum of all."""
        return self.js("""(function (canvas) {
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let dark = 0;
            let sum = 0;
            for (let k = 0; k < data.length; k += 4) {
              dark += data[k] + data[k + 1] < 100 ? 1 : 0;
              sum = (sum * 31 + data[k] * 65536 + data[k + 1] * 256 + data[k + 2]) % 1000000007;
            }
            return [dark, sum];
          })(""" + self.element(picture) + '.firstChild)')

    def differing(self, png):
        """Pixels of the page's Picture1 that differ from a PNG of the same size."""
        with open(png, 'rb') as file:
            data = 'data:image/png;base64,' + base64.b64encode(file.read()).decode()
        return self.js_async('''
            const canvas = %s.firstChild;
            return new Promise((done) => {
              const image = new Image();
              image.onload = () => {
                if (image.width !== canvas.width || image.height !== canvas.height) {
                  done('size ' + image.width + 'x' + image.height + ' vs ' + canvas.width + 'x' + canvas.height);
                  return;
                }
                const other = document.createElement('canvas');
                [other.width, other.height] = [image.width, image.height];
                other.getContext('2d').drawImage(image, 0, 0);
                const a = other.getContext('2d').getImageData(0, 0, image.width, image.height).data;
                const b = canvas.getContext('2d').getImageData(0, 0, image.width, image.height).data;
                let n = 0;
                for (let k = 0; k < a.length; k += 4) {
                  n += a[k] !== b[k] || a[k + 1] !== b[k + 1] || a[k + 2] !== b[k + 2] ? 1 : 0;
                }
                done(n);
              };
              image.src = arguments[0];
            });''' % self.element('Picture1'), data)

    def cut_captions(self):
        """Controls of the main window whose caption runs outside their box or under another control."""
        return self.js('''[...document.querySelectorAll('.main .c')].filter((e) => {
            if (e.hidden || !['button', 'label', 'option'].some((k) => e.classList.contains(k))) {
              return false;
            }
            const text = (e.classList.contains('option') ? e.lastChild : e).firstChild;
            const box = e.getBoundingClientRect();
            return text !== null && [...text.textContent.matchAll(/\\S+/g)].some((word) => {
              const range = document.createRange();
              range.setStart(text, word.index);
              range.setEnd(text, word.index + word[0].length);
              // A word's rectangles: WebKit adds an empty one where a line wraps before it.
              return [...range.getClientRects()].filter((r) => r.width >= 1).some((r) => {
                const seen = (x) => e.contains(document.elementFromPoint(x, r.top + r.height / 2));
                return r.left < box.left - 0.5 || r.right > box.right + 0.5 || !seen(r.left + 1) || !seen(r.right - 1);
              });
            });
          }).map((e) => e.dataset.name + ' ' + JSON.stringify(e.textContent))''')


class Selenium(Engine):
    def get(self, address):
        self.driver.get(address)

    def js(self, script, *args):
        return self.driver.execute_script('return ' + script, *args)

    def js_async(self, body, *args):
        return self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'Promise.resolve((function () {%s}).apply(null, [...arguments].slice(0, -1))).then(done);' % body, *args)

    def quit(self):
        self.driver.quit()


class Page(Selenium):
    """Chromium through chromedriver, its input through DevTools."""

    def __init__(self, width, height):
        options = webdriver.ChromeOptions()
        for argument in ('--headless=new', '--no-sandbox', '--disable-gpu', '--hide-scrollbars'):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.viewport(width, height)

    def viewport(self, width, height, ratio=1):
        self.cdp('Emulation.setDeviceMetricsOverride',
                 width=width, height=height, deviceScaleFactor=ratio, mobile=False)

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def pointer(self, kind, x, y):
        kinds = {'down': ('mousePressed', 1), 'move': ('mouseMoved', 1), 'up': ('mouseReleased', 0)}
        self.mouse(kinds[kind][0], x, y, kinds[kind][1])

    def mouse(self, kind, x, y, buttons):
        self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', buttons=buttons, clickCount=1)

    def touch(self, kind, x=None, y=None):
        points = [] if x is None else [{'x': x, 'y': y}]
        self.cdp('Input.dispatchTouchEvent', type=kind, touchPoints=points)

    def fingers(self, tracks):
        """Fingers down, moved along their tracks together, and lifted."""
        for k in range(len(tracks[0])):
            self.cdp('Input.dispatchTouchEvent', type='touchMove' if k else 'touchStart',
                     touchPoints=[{'x': t[k][0], 'y': t[k][1], 'id': n} for n, t in enumerate(tracks)])
        self.touch('touchEnd')

    def key(self, name, code=None, modifiers=0, key_code=None):
        for kind in ('rawKeyDown', 'keyUp'):
            self.cdp('Input.dispatchKeyEvent', type=kind, key=name, code=key_code or name,
                     windowsVirtualKeyCode=code or KEY_CODES[name], modifiers=modifiers)

    def panel_menu(self, finger):
        """Opens the panel's menu beside the controls, then clicks its entry."""
        x, y = 5, self.rect('Frame3D1')['bottom'] - 5
        if finger:
            self.touch('touchStart', x, y)
            time.sleep(0.7)
            self.touch('touchEnd')
        else:
            for kind, buttons in (('mousePressed', 2), ('mouseReleased', 0)):
                self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='right', buttons=buttons,
                         clickCount=1)
        entry = self.js("document.querySelector('.menu button').getBoundingClientRect().toJSON()")
        self.mouse('mousePressed', entry['x'] + 5, entry['y'] + 5, 1)
        self.mouse('mouseReleased', entry['x'] + 5, entry['y'] + 5, 0)

    def count(self, rgb, picture, window='.main'):
        """How many pixels of the picture's canvas have that colour."""
        return self.js('''(function (canvas) {
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let n = 0;
            for (let k = 0; k < data.length; k += 4) {
              n += data[k] === %d && data[k + 1] === %d && data[k + 2] === %d ? 1 : 0;
            }
            return n;
          })(%s.firstChild)''' % (*rgb, self.element(picture, window)))

    def recorder(self):
        """The recorder window's rectangle, None while it is hidden."""
        return self.js("(w => w && !w.hidden ? w.getBoundingClientRect().toJSON() : null)"
                       "(document.querySelector('%s'))" % RECORDER)

    def memory(self):
        return self.js('HEAPU8.buffer.byteLength')

    def click_at(self, element):
        self.press(None, *centre(self.js(element + '.getBoundingClientRect().toJSON()')))


class WebKit(Selenium):
    """WebKitGTK's MiniBrowser through WebKitWebDriver, on an X server of its own."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '2400x1600x24',
                                        '-nolisten', 'tcp'], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as display:
            os.environ['DISPLAY'] = ':' + display.readline().strip()
        options = webdriver.WebKitGTKOptions()
        options.set_capability('webkitgtk:browserOptions', {'args': ['--automation']})
        self.driver = webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver', options=options)
        self.driver.get('about:blank')  # the browser's first page may not answer script yet
        self.viewport(width, height)

    def viewport(self, width, height):
        # The browser's toolbar takes some of the window.
        self.driver.set_window_size(width, height)
        inner = self.js('[innerWidth, innerHeight]')
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def pointer(self, kind, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        if kind == 'down':
            actions.pointer_action.pointer_down()
        elif kind == 'up':
            actions.pointer_action.pointer_up()
        actions.perform()

    def key(self, name):
        key = getattr(Keys, name.upper()) if len(name) > 1 else name
        actions = ActionBuilder(self.driver)
        actions.key_action.key_down(key).key_up(key)
        actions.perform()

    def quit(self):
        super().quit()
        self.server.terminate()
        self.server.wait()


class Firefox(Engine):
    """Firefox ESR through puppeteer's WebDriver BiDi, from a Node driver."""

    def __init__(self, width, height):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'firefox_driver.js')
        self.node = subprocess.Popen(['node', script], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     env=dict(os.environ, NODE_PATH=NODE_MODULES))
        self.viewport(width, height)

    def send(self, op, **command):
        self.node.stdin.write(json.dumps(dict(command, op=op)) + '\n')
        self.node.stdin.flush()
        answer = json.loads(self.node.stdout.readline())
        if 'error' in answer:
            raise AssertionError(answer['error'])
        return answer.get('value')

    def viewport(self, width, height):
        self.send('viewport', width=width, height=height)

    def get(self, address):
        self.send('open', url=address)

    def js(self, script, *args):
        return self.send('js', body='return ' + script, args=list(args))

    def js_async(self, body, *args):
        return self.send('js', body=body, args=list(args))

    def pointer(self, kind, x, y):
        self.send('pointer', kind=kind, x=x, y=y)

    def key(self, name):
        self.send('key', key=name)

    def quit(self):
        self.node.stdin.close()
        self.node.wait()


ENGINES = {'chromium': Page, 'webkit': WebKit, 'firefox': Firefox}


def desktop(folder, program):
    out = os.path.join(folder, program + '.png')
    subprocess.run([DESKTOP_PICTURE, program, '1024', '768', out], check=True)
    return out


class EveryEngine(unittest.TestCase):
    """What each engine must do alike, for both pages."""

    @classmethod
    def setUpClass(cls):
        cls.page = ENGINES[ENGINE](1024, 768)

    @classmethod
    def tearDownClass(cls):
        cls.page.quit()

    def test_each_page_loads_clicks_steps_drags_and_draws_the_desktop_picture(self):
        page = self.page
        # The sequence after the button click: a real drag on the driven end's
        # field, or a button; then the single steps the desktop also takes.
        rows = (('kettlab', 'Picture1', (0.01, 0.5), lambda: page.click('Command7')),
                ('paarlab', 'Picture3', (0.5, 0.5), None))
        for program, field, start, then in rows:
            with self.subTest(program):
                for width, height in ((1920, 1080), (1024, 768)):
                    page.viewport(width, height)
                    page.open(program)
                    self.assertEqual(page.cut_captions(), [], (width, height))
                self.assertGreater(page.pixels('Picture1')[0], 97 * 4)
                # A drag from the driven end moves it, running.
                before = page.pixels('Picture1')
                r = page.rect(field)
                x, y = r['x'] + r['width'] * start[0], r['y'] + r['height'] * start[1]
                page.drag([(x, y), (x, y - r['height'] / 4), (x, y - r['height'] / 3)])
                page.wait('wellenlabor.passes > %d' % (page.js('wellenlabor.passes') + 5))
                self.assertNotEqual(page.pixels('Picture1'), before)
                # The deterministic sequence: afresh, a click on "Halt", then steps.
                page.open(program)
                halt = page.rect('Command11')
                page.press('Command11', halt['x'] + halt['width'] / 2, halt['y'] + halt['height'] / 2)
                page.wait("%s.textContent === 'Weiter'" % page.element('Command11'))
                if then:
                    then()
                else:
                    x, h = r['x'] + int(r['width']) // 2, int(r['height'])
                    page.drag([(x, r['y'] + h // 2), (x, r['y'] + h // 5), (x, r['y'] + 4 * h // 5),
                               (x, r['y'] + h // 3)])
                    page.key('p')  # a pulse from the hand field, which the drag focused
                halted = page.pixels('Picture1')
                passes = page.js('wellenlabor.passes')
                for _ in range(STEPS):
                    page.key('F6')
                self.assertNotEqual(page.pixels('Picture1'), halted)
                self.assertEqual(page.js('wellenlabor.passes'), passes)
                self.assertEqual(page.differing(desktop(tempfile.mkdtemp(), program)), 0)


@unittest.skipUnless(ENGINE == 'chromium', 'DevTools only')
class WebEdition(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = Page(1024, 768)

    @classmethod
    def tearDownClass(cls):
        cls.page.quit()

    def setUp(self):
        self.tmp = tempfile.mkdtemp()

    def test_each_program_opens_and_shows_its_dots(self):
        for program in ('kettlab', 'paarlab'):
            with self.subTest(program):
                self.page.open(program)
                dark, _ = self.page.pixels('Picture1')
                self.assertGreater(dark, 97 * 4)
                first = self.page.js('wellenlabor.firstPass')
                print('%s: first pass %.0f ms after opening' % (program, first))
                self.assertLess(first, 300)
                self.assertLessEqual(os.path.getsize(os.path.join(WEB, program + '.html')), 1.5e6)

    def test_a_click_at_the_design_position_presses_the_button(self):
        page = Page(1920, 1080)
        try:
            for program in ('kettlab', 'paarlab'):
                with self.subTest(program):
                    page.open(program)
                    x, y, w, h = desktop_place('1920x1080', program, 'Command11')
                    window = page.js("document.querySelector('.main').getBoundingClientRect().toJSON()")
                    page.mouse('mousePressed', window['x'] + x + w / 2, window['y'] + y + h / 2, 1)
                    page.mouse('mouseReleased', window['x'] + x + w / 2, window['y'] + y + h / 2, 0)
                    page.wait("!wellenlabor.looping")
                    self.assertEqual(page.js(page.element('Command11') + '.textContent'), 'Weiter')
        finally:
            page.quit()

    def test_an_experiment_opens_from_the_address_and_a_new_fragment(self):
        page = self.page
        page.driver.get('file://' + os.path.join(os.path.abspath(WEB), 'kettlab.html') + '#versuch=brechung')
        page.wait('wellenlabor.passes > 0')
        title = "document.querySelector('[data-window=Versuch] .titlebar span').textContent"
        self.assertEqual(page.js(title), 'Versuch: Brechung')
        self.assertEqual(page.js(page.element('Label10') + '.textContent'), 'On')  # refraction
        page.js("(location.hash = '#versuch=keiner') && 1")
        page.wait("!document.getElementById('experiments').hidden")
        self.assertIn('#versuch=puls', page.js("document.getElementById('experiments').innerHTML"))
        page.js("(location.hash = '#versuch=puls') && 1")
        page.wait("document.getElementById('experiments').hidden")
        self.assertEqual(page.js(title), 'Versuch: Ein Wellenberg läuft')

    def test_a_finger_drags_the_end_and_held_first_lays_the_tape(self):
        self.page.open('kettlab')  # the chain at rest: only what the finger does moves it
        tape = self.page.element('Text1') + '.hidden'
        chain = self.page.rect('Picture1')
        x, y = chain['x'] + 8, chain['y'] + chain['height'] / 2
        before = self.page.pixels('Picture1')
        self.page.touch('touchStart', x, y)
        self.page.touch('touchMove', x, y - 60)
        self.page.touch('touchEnd')
        time.sleep(0.2)
        self.assertNotEqual(self.page.pixels('Picture1'), before)
        self.assertTrue(self.page.js(tape))
        self.page.touch('touchStart', x + 200, y)
        time.sleep(0.7)
        self.assertFalse(self.page.js(tape))
        self.page.touch('touchMove', x + 300, y)
        self.page.touch('touchEnd')
        self.assertFalse(self.page.js(tape))

    def test_an_end_and_a_browser_without_webassembly_are_said_in_german(self):
        self.page.open('paarlab')
        self.page.click('Command1')  # "Ende"
        self.page.wait('!wellenlabor.looping')
        passes = self.page.js('wellenlabor.passes')
        time.sleep(0.3)
        self.assertEqual(self.page.js('wellenlabor.passes'), passes)
        self.assertIn('PAARLAB ist beendet', self.page.message())
        page = Page(1024, 768)
        try:
            page.cdp('Page.addScriptToEvaluateOnNewDocument', source='delete window.WebAssembly;')
            page.driver.get('file://' + os.path.join(os.path.abspath(WEB), 'kettlab.html'))
            page.wait("document.getElementById('message').hidden === false")
            self.assertIn('kein WebAssembly', page.message())
        finally:
            page.quit()

    def test_thumb_drag_info_window_drag_new_viewport_and_fault(self):
        page = self.page
        page.open('kettlab')
        thumb = page.js(page.element('HScroll2') + '.lastChild.getBoundingClientRect().toJSON()')
        x, y = thumb['x'] + thumb['width'] / 2, thumb['y'] + thumb['height'] / 2
        for kind, dx, buttons in (('mousePressed', 0, 1), ('mouseMoved', 40, 1), ('mouseReleased', 40, 0)):
            page.mouse(kind, x + dx, y, buttons)
        self.assertGreater(page.js(page.element('HScroll2') + '.value'), 250)  # the period, from 25
        page.click('command6')  # "Info"
        info = "document.querySelector('[data-window=\"Form2\"]')"
        before = page.js(info + '.getBoundingClientRect().toJSON()')
        bar = page.js(info + ".querySelector('.titlebar').getBoundingClientRect().toJSON()")
        for kind, dx, buttons in (('mousePressed', 0, 1), ('mouseMoved', 60, 1), ('mouseReleased', 60, 0)):
            page.mouse(kind, bar['x'] + 20 + dx, bar['y'] + 5, buttons)
        self.assertEqual(page.js(info + '.getBoundingClientRect().x'), before['x'] + 60)
        # A new viewport lays the window out at its zoom, and the run goes on.
        height = "document.querySelector('.main').getBoundingClientRect().height"
        zoomed = page.js(height) * 1000 / 768  # this page's viewport is 1024 x 768
        page.cdp('Emulation.setDeviceMetricsOverride', width=1600, height=1000, deviceScaleFactor=1, mobile=False)
        page.wait('Math.abs(%s - %f) < 2' % (height, zoomed))
        passes = page.js('wellenlabor.passes')
        page.wait('wellenlabor.passes > %d' % passes)
        # A trap inside the WebAssembly stops the run with a German message.
        page.js("(Module.ccall = () => { throw new WebAssembly.RuntimeError('unreachable'); }) && 1")
        page.wait("document.getElementById('message').hidden === false")
        self.assertIn('Fehler in WebAssembly', page.message())
        passes = page.js('wellenlabor.passes')
        time.sleep(0.3)
        self.assertEqual(page.js('wellenlabor.passes'), passes)
        page.cdp('Emulation.setDeviceMetricsOverride', width=1024, height=768, deviceScaleFactor=1, mobile=False)

    def test_downloads_are_named_by_program_and_time(self):
        page = self.page
        page.open('kettlab')
        ctrl_s = lambda: page.key('s', 83, modifiers=2, key_code='KeyS')
        time_and = r' \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.'
        saves = (
            (ctrl_s, '^KETTLAB' + time_and + 'png$', None),
            (lambda: (page.key('F9', 120), page.js(page.element('Option1', RECORDER) + '.radio.focus()'), ctrl_s()),
             '^KETTLAB Messschreiber' + time_and + 'png$', None),
            (lambda: page.click('Command2', RECORDER), '^KETTLAB Messwerte' + time_and + 'csv$',
             't in ZE;Masse 10;Masse 22;Punkt 0\r\n'),
        )
        for save, name, first_line in saves:
            with self.subTest(name):
                folder = tempfile.mkdtemp(dir=self.tmp)
                page.cdp('Browser.setDownloadBehavior', behavior='allow', downloadPath=folder)
                save()
                end = time.monotonic() + 5
                while not [n for n in os.listdir(folder) if not n.endswith('.crdownload')] and time.monotonic() < end:
                    time.sleep(0.05)
                names = os.listdir(folder)
                self.assertEqual(len(names), 1)
                self.assertRegex(names[0], name)
                if first_line:
                    with open(os.path.join(folder, names[0]), encoding='utf-8', newline='') as file:
                        self.assertEqual(file.readline(), first_line)

    def test_the_recorder_opens_where_it_covers_no_control(self):
        # Beside the main window, over the picture, or beside a main window
        # narrowed for it: never over a control, always in the viewport.
        controls = ('Frame3D1', 'Frame3D2', 'Frame3D3', 'Frame3D4', 'Frame3D5', 'Frame3D6', 'Frame3D7', 'command6')
        for width, height in ((1024, 768), (1000, 1800), (1920, 1080)):
            page = Page(width, height)
            try:
                with self.subTest(size=(width, height)):
                    page.open('kettlab')
                    page.key('F9', 120)
                    window = page.recorder()
                    self.assertTrue(window['left'] >= 0 and window['top'] >= 0)
                    self.assertTrue(window['right'] <= width and window['bottom'] <= height)
                    for name in controls:
                        r = page.rect(name)
                        self.assertFalse(r['left'] < window['right'] and window['left'] < r['right']
                                         and r['top'] < window['bottom'] and window['top'] < r['bottom'], name)
            finally:
                page.quit()

    def test_the_recorder_plots_the_first_trace_in_its_colour_until_closed(self):
        page = self.page
        page.open('kettlab')
        page.click('Command7')  # a wave, so no trace lies under another
        closers = {
            'close button': lambda: page.js("document.querySelector('%s .titlebar button').click()" % RECORDER),
            'F9 inside it': lambda: (page.js(page.element('Option1', RECORDER) + '.radio.focus()'), page.key('F9', 120)),
            'right button on the panel': lambda: page.panel_menu(finger=False),
            'finger held on the panel': lambda: page.panel_menu(finger=True),
        }
        for way, close in closers.items():
            with self.subTest(way):
                page.key('F9', 120)
                self.assertIsNotNone(page.recorder())
                page.wait('wellenlabor.passes > %d' % (page.js('wellenlabor.passes') + 20))
                self.assertGreater(page.count(FIRST_TRACE, 'Plot', RECORDER), 0)
                self.assertGreater(page.count(FIRST_TRACE, 'Picture1'), 0)
                close()
                self.assertIsNone(page.recorder())
                self.assertEqual(page.count(FIRST_TRACE, 'Picture1'), 0)

    def test_no_gesture_leaves_scrolls_or_zooms_the_page(self):
        page = Page(1024, 768)
        try:
            page.get(url('index'))
            page.open('kettlab')  # a page to go back to
            page.click('command6')
            page.key('F9')
            page.js('(window.stays = true)')
            places = {
                'panel': lambda: (5, page.rect('Frame3D1')['bottom'] - 5),
                'picture': lambda: centre(page.rect('Picture1')),
                'info window': lambda: centre(page.rect('Label2', '[data-window=Form2]')),
                'recorder': lambda: centre(page.rect('Frame3', RECORDER)),
            }
            # Fingers' tracks from a point: each finger's steps, as DevTools sends them.
            line = lambda dx, dy: lambda x, y: [[(x + k * dx, y + k * dy) for k in range(16)]]
            gestures = {
                'swipe right': line(40, 0),
                'swipe left': line(-40, 0),
                'pull down': line(0, 40),
                'pinch': lambda x, y: [[(x - 10 * k, y) for k in range(16)], [(x + 20 + 10 * k, y) for k in range(16)]],
                'double tap': lambda x, y: [[(x, y)]],
            }
            for place, where in places.items():
                for gesture, act in gestures.items():
                    with self.subTest(place=place, gesture=gesture):
                        for _ in range(2 if gesture == 'double tap' else 1):
                            page.fingers(act(*where()))
                        time.sleep(0.3)
                        self.assertEqual(page.js('[window.stays === true, location.pathname.endsWith("kettlab.html"),'
                                                 ' visualViewport.scale, scrollX, scrollY,'
                                                 ' getSelection().toString()]'), [True, True, 1, 0, 0, ''])
        finally:
            page.quit()

    def test_the_carrier_options_are_one_group_of_radio_buttons(self):
        page = self.page
        page.open('kettlab')
        option = lambda name: centre(page.js(page.element(name) + '.radio.getBoundingClientRect().toJSON()'))
        ways = (
            ('click on Pendelkette', lambda: page.press('Option2', *option('Option2')), 'Pendelkette'),
            ('arrow up', lambda: page.key('ArrowUp'), 'Kugel-Feder-Kette'),
            ('arrow down', lambda: page.key('ArrowDown'), 'Pendelkette'),
            ('finger on Kugel-Feder-Kette', lambda: (page.touch('touchStart', *option('Option1')),
                                                    page.touch('touchEnd')), 'Kugel-Feder-Kette'),
        )
        for way, act, chosen in ways:
            with self.subTest(way):
                act()
                checked = [node['name']['value'] for node in page.cdp('Accessibility.getFullAXTree')['nodes']
                           if node.get('role', {}).get('value') == 'radio' and
                           {'name': 'checked', 'value': {'type': 'tristate', 'value': 'true'}}
                           in node.get('properties', [])]
                self.assertEqual(checked, [chosen])
                self.assertTrue(page.js(page.element('Picture1') + '.getAttribute("aria-description")')
                                .startswith('Die ' + chosen))

    def test_axe_finds_no_violation(self):
        with open(os.path.join(NODE_MODULES, 'axe-core', 'axe.min.js'), encoding='utf-8') as file:
            axe = file.read()
        page = self.page
        states = (
            ('index', 'start', None),
            ('kettlab', 'start', None),
            ('kettlab', 'both info windows', lambda: (page.click('command6'), page.click('Command1', '[data-window=Form2]'))),
            ('kettlab', 'Messschreiber', lambda: page.key('F9')),
            ('paarlab', 'start', None),
            ('paarlab', 'Messschreiber', lambda: page.key('F9')),
        )
        for program, state, act in states:
            with self.subTest(program=program, state=state):
                if program == 'index':
                    page.get(url(program))
                else:
                    page.open(program)
                if act:
                    act()
                page.js('(window.eval(arguments[0]), true)', axe)
                found = page.js_async('return axe.run(document).then((r) => r.violations.map('
                                      '(v) => [v.id, v.impact, v.nodes.length]))')
                self.assertEqual(found, [])

    def test_tab_goes_through_every_window_in_its_chain_and_frames_the_surface(self):
        page = self.page
        page.open('kettlab')
        page.click('command6')
        page.click('Command1', '[data-window=Form2]')
        page.key('F9')
        # Tab from the recorder's last control out of the page: the next starts the round.
        for _ in range(20):
            if page.js('document.activeElement === document.body'):
                break
            page.key('Tab')
        # An in-page window's close button comes first, then its chain; of
        # a group of options only the chosen one is a Tab stop.
        chains = page.js('''[...document.querySelectorAll('.window')].map((w) => {
            const win = wellenlabor.windows[w.dataset.window];
            const chain = (win.tab || wellenlabor.layout.tab).map((n) => win.controls[n].radio || win.controls[n])
              .filter((e) => !(e.type === 'radio' && !e.checked)).map((e) => e.dataset.name || e.parentElement.dataset.name);
            return (win.tab ? ['×'] : []).concat(chain).map((n) => w.dataset.window + ' ' + n);
          }).flat()''')
        surface = page.rect('Picture1')
        shot = lambda: page.cdp('Page.captureScreenshot', clip=dict(surface, scale=1))['data']
        unfocused = shot()
        reached = []
        for _ in chains:
            page.key('Tab')
            reached.append(page.js("(e => e.closest('[data-window]').dataset.window + ' ' + (e.dataset.name || "
                                   "e.parentElement.dataset.name || e.textContent))(document.activeElement)"))
            if len(reached) == 1:
                self.assertNotEqual(shot(), unfocused)
        self.assertEqual(reached, chains)

    def test_a_window_opened_takes_the_focus_and_gives_it_back(self):
        page = self.page
        closers = {
            'Escape': lambda window: page.key('Escape'),
            'close button': lambda window: page.click_at("document.querySelector('[data-window=%s] .titlebar button')"
                                                         % window),
        }
        openers = (
            ('F9', 'Messschreiber', 'Picture1', lambda: page.key('F9')),
            ('button', 'Form2', 'command6', lambda: page.click_at(page.element('command6'))),
            ('menu', 'Messschreiber', 'Picture1', lambda: page.panel_menu(finger=False)),
        )
        for closer, close in closers.items():
            for opener, window, back, act in openers:
                with self.subTest(opener=opener, closer=closer):
                    page.open('kettlab')
                    page.js(page.element('Picture1') + '.focus() || true')
                    act()
                    self.assertEqual(page.js("document.activeElement.closest('[data-window]').dataset.window"),
                                     window)
                    close(window)
                    self.assertTrue(page.js("document.querySelector('[data-window=%s]').hidden" % window))
                    self.assertEqual(page.js('document.activeElement.dataset.name'), back)

    def test_memory_stays_bounded_over_viewport_changes(self):
        page = Page(1024, 768)
        self.addCleanup(page.quit)
        fresh = {}
        for width, height, ratio in ((1920, 1080, 1), (3840, 2160, 2)):
            page.viewport(width, height, ratio)
            page.open('kettlab')
            fresh[width] = page.memory()
        print('memory: fresh at 1920x1080 %.0f MB, at 3840x2160x2 %.0f MB' % (fresh[1920] / MB, fresh[3840] / MB))
        self.assertLessEqual(fresh[1920], 64 * MB)
        page.viewport(1024, 768)
        page.open('kettlab')
        draw = random.Random(23)
        for _ in range(300):
            page.js('(window.before = wellenlabor.layout) && true')
            page.viewport(draw.randint(640, 3840), draw.randint(480, 2160), draw.choice((1, 2)))
            page.wait('wellenlabor.layout !== window.before')
        used = page.memory()
        print('memory: after 300 viewports %.0f MB' % (used / MB))
        self.assertLessEqual(used, 1.5 * fresh[3840])


def centre(r):
    return r['x'] + r['width'] / 2, r['y'] + r['height'] / 2


if __name__ == '__main__':
    unittest.main(verbosity=2)
