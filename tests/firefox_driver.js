// Firefox ESR for web_test.py, which has no WebDriver for it: one JSON
// command a line on stdin, one JSON answer a line on stdout. Puppeteer
// speaks WebDriver BiDi to Debian's firefox-esr.
'use strict';
const readline = require('readline');
const puppeteer = require('puppeteer');

// The page's own function body over the arguments; a promise is awaited.
function evaluate(page, body, args) {
  return page.evaluate((source, values) => (0, eval)('(function () {' + source + '\n})').apply(null, values),
    body, args);
}

const buttons = {0: 'left', 1: 'middle', 2: 'right'};

async function main() {
  const browser = await puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
    headless: true});
  const page = await browser.newPage();
  const commands = {
    viewport: (c) => page.setViewport({width: c.width, height: c.height, deviceScaleFactor: c.ratio || 1}),
    open: (c) => page.goto(c.url),
    js: (c) => evaluate(page, c.body, c.args || []),
    key: (c) => page.keyboard.press(c.key),
    pointer: async (c) => {
      await page.mouse.move(c.x, c.y);
      if (c.kind === 'down') {
        await page.mouse.down({button: buttons[c.button || 0]});
      } else if (c.kind === 'up') {
        await page.mouse.up({button: buttons[c.button || 0]});
      }
    },
  };
  for await (const line of readline.createInterface({input: process.stdin})) {
    const command = JSON.parse(line);
    let answer;
    try {
      answer = {value: await commands[command.op](command)};
    } catch (error) {
      answer = {error: String(error)};
    }
    process.stdout.write(JSON.stringify(answer === undefined ? null : answer) + '\n');
  }
  await browser.close();
}

main().catch((error) => {
  process.stderr.write(String(error) + '\n');
  process.exit(1);
});
