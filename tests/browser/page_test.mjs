// Exported web pages of the sample drawings in headless Chromium: the page draws what
// `orthex --export X.png` draws, a drag with pointer events moves every object exactly as the
// desktop core moves it for the same events, the replay bar steps through the construction,
// and a page whose drawing cannot be loaded shows the program's message.
//   node page_test.mjs ORTHEX WEB_PROBE SAMPLES_DIR WORK_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [orthex, probe, samplesDir, work] = process.argv.slice(2);
fs.mkdirSync(work, { recursive: true });
let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures += 1;
    console.error("FAILED: " + what);
  }
}

const kBasePoint = 10;
const kPointLabel = 72;
const kDistanceMeasure = 81;
const kTextBox = 79;
// How far a page pixel may lie from a pixel of the same colour in the desktop's picture: text
// comes from another rasteriser, lines and points from the same one.
const kTextSlack = 3;

function exportFile(geo, out) {
  execFileSync(orthex, ["--export", geo, out], { stdio: "pipe" });
}

async function openPage(browser, file) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 1000, deviceScaleFactor: 1 });
  await page.goto("file://" + file);
  await page.waitForSelector("body[data-ready]", { timeout: 30000 });
  return page;
}

// The canvas's pixels and those of the PNG, both decoded by the browser.
async function pixels(page, pngFile) {
  const png = "data:image/png;base64," + fs.readFileSync(pngFile).toString("base64");
  return page.evaluate(async (src) => {
    const canvas = document.getElementById("drawing");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const image = new Image();
    image.src = src;
    await image.decode();
    const c = document.createElement("canvas");
    c.width = image.width;
    c.height = image.height;
    const g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const expected = g.getImageData(0, 0, c.width, c.height).data;
    return { w: canvas.width, h: canvas.height, ew: c.width, eh: c.height,
             shown: Array.from(shown), expected: Array.from(expected) };
  }, png);
}

// Pixels of a that no pixel of b of the same colour lies near, within slack.
function unmatched(a, b, w, h, slack) {
  const at = (d, x, y) => (d[4 * (y * w + x)] << 16) | (d[4 * (y * w + x) + 1] << 8) | d[4 * (y * w + x) + 2];
  let count = 0;
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const c = at(a, x, y);
      if (c === at(b, x, y)) continue;
      let found = false;
      for (let dy = -slack; dy <= slack && !found; ++dy) {
        for (let dx = -slack; dx <= slack && !found; ++dx) {
          const u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < w && v < h && at(b, u, v) === c;
        }
      }
      if (!found) count += 1;
    }
  }
  return count;
}

function exactDifferences(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count += 1;
  }
  return count;
}

function sameObjects(page, desktop, what) {
  check(page.length === desktop.length, `${what}: ${page.length} objects, desktop ${desktop.length}`);
  let worst = 0;
  for (let i = 0; i < Math.min(page.length, desktop.length); ++i) {
    const p = page[i], d = desktop[i];
    check(p.n === d.n && p.kind === d.kind && p.defined === d.defined && p.v.length === d.v.length,
          `${what}: object ${i} differs in kind or state`);
    p.v.forEach((v, k) => {
      const e = d.v[k];
      const diff = v === null || e === null ? (v === e ? 0 : Infinity) : Math.abs(v - e);
      worst = Math.max(worst, diff);
    });
  }
  check(worst <= 1e-9, `${what}: values differ by ${worst}`);
  return worst;
}

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: "new",
  args: ["--no-sandbox", "--allow-file-access-from-files", "--font-render-hinting=none"],
});
try {
  const samples = fs.readdirSync(samplesDir).filter((f) => /\.geo$/i.test(f)).sort()
    .map((f) => path.join(samplesDir, f));
  check(samples.length > 0, "no samples");
  // Beside the samples, a drawing with an object of every class.
  samples.push(path.join(work, "EVERY.GEO"));
  execFileSync(probe, ["--every-class", samples[samples.length - 1]]);
  let pageFile = null;
  for (const geo of samples) {
    const sample = path.basename(geo);
    const base = path.join(work, path.parse(sample).name);
    exportFile(geo, base + ".html");
    exportFile(geo, base + ".png");
    pageFile ??= base + ".html";
    const page = await openPage(browser, base + ".html");
    const status = await page.evaluate(() => window.orthexPage && window.orthexPage.status());
    check(status && status.loaded, `${sample}: the page did not load its drawing`);
    if (!status || !status.loaded) {
      await page.close();
      continue;
    }

    const p = await pixels(page, base + ".png");
    check(p.w === p.ew && p.h === p.eh, `${sample}: canvas ${p.w}x${p.h}, picture ${p.ew}x${p.eh}`);
    const exact = exactDifferences(p.shown, p.expected);
    const extra = unmatched(p.shown, p.expected, p.w, p.h, kTextSlack);
    const missing = unmatched(p.expected, p.shown, p.w, p.h, kTextSlack);
    console.log(`${sample}: ${exact} pixels differ from the PNG; unmatched within ${kTextSlack}: ` +
                `${extra} + ${missing}`);
    check(extra === 0 && missing === 0, `${sample}: picture differs beyond the slack for text`);

    // Drag the first defined base point, then the first name of a point, by pointer events;
    // the desktop core then gets every event that reached the page's core.
    const box = await (await page.$("#drawing")).boundingBox();
    // at: where the object's place lies among its values; the press lies inside by inside.
    async function drag(object, dx, dy, what, at = 0, inside = [0, 0], shift = false) {
      const x0 = box.x + Math.round(object.v[0]) + inside[0] + 0.5;
      const y0 = box.y + Math.round(object.v[1]) + inside[1] + 0.5;
      await page.mouse.move(x0, y0);
      if (shift) await page.keyboard.down("Shift");
      await page.mouse.down();
      await page.mouse.move(x0 + dx, y0 + dy, { steps: 8 });
      await page.mouse.up();
      if (shift) await page.keyboard.up("Shift");
      const after = await page.evaluate(() => window.orthexPage.objects());
      const moved = after.find((o) => o.n === object.n);
      // Roughly: the drag begins after a few pixels; the exact place is the desktop comparison's.
      check(moved && Math.abs(moved.v[at] - object.v[at] - dx) < 3 &&
            Math.abs(moved.v[at + 1] - object.v[at + 1] - dy) < 3, `${sample}: the ${what} did not follow the drag: ${JSON.stringify(object.v)} to ${JSON.stringify(moved && moved.v)}`);
      const events = await page.evaluate(() => window.orthexPage.events());
      const args = [geo];
      for (const [kind, x, y, keys] of events) {
        args.push(["d", "m", "u"][kind], String(x), String(y), String(keys));
      }
      const desktop = JSON.parse(execFileSync(probe, args, { encoding: "utf8" }));
      const worst = sameObjects(after, desktop.objects, `${sample} after the drag of the ${what}`);
      console.log(`${sample}: ${what}: ${events.length} pointer events; largest difference ${worst}`);
      // The description's numbers come from the page's own formatter.
      const text = await page.evaluate(() => window.orthexPage.description());
      check(JSON.stringify(text) === JSON.stringify(desktop.description),
            `${sample}: the description differs from the desktop's`);
      const shownStatus = await page.evaluate(() => window.orthexPage.status());
      check(shownStatus.readout === desktop.status.readout,
            `${sample}: read-out "${shownStatus.readout}", desktop "${desktop.status.readout}"`);
    }
    const objects = await page.evaluate(() => window.orthexPage.objects());
    const point = objects.find((o) => o.kind === kBasePoint && o.defined);
    check(point !== undefined, `${sample}: no base point`);
    if (point) await drag(point, 37, 23, "base point");
    const labels = (await page.evaluate(() => window.orthexPage.objects()))
      .filter((o) => o.kind === kPointLabel && o.defined);
    if (labels.length > 0) await drag(labels[labels.length - 1], 12, -9, "name");
    // A distance measure's text keeps its offset from its place.
    const measure = (await page.evaluate(() => window.orthexPage.objects()))
      .find((o) => o.kind === kDistanceMeasure && o.defined);
    if (measure) await drag(measure, 20, 15, "measure text", 2);
    const textBox = (await page.evaluate(() => window.orthexPage.objects()))
      .find((o) => o.kind === kTextBox && o.defined);
    if (textBox) await drag(textBox, -25, 18, "text box", 0, [30, 6]);
    // With Shift the whole sheet moves, the point with it.
    if (point) {
      const now = (await page.evaluate(() => window.orthexPage.objects())).find((o) => o.n === point.n);
      await drag(now, -30, 20, "sheet", 0, [0, 0], true);
    }

    // The replay bar.
    const first = await page.evaluate(() => window.orthexPage.replay(0));
    check(first.replay === 5, `${sample}: the replay does not start at the first object`);
    const marked = await page.evaluate(() => document.querySelectorAll("#description .replayed").length);
    check(marked === 1, `${sample}: ${marked} description lines marked in the replay`);
    const next = await page.evaluate(() => window.orthexPage.replay(2));
    check(next.replay > 5, `${sample}: the replay does not step forward`);
    await page.keyboard.press("Enter");
    const keyed = await page.evaluate(() => window.orthexPage.status());
    check(keyed.replay > next.replay || keyed.replay === -1, `${sample}: Return does not step the replay`);
    const back = await page.evaluate(() => window.orthexPage.replay(1));
    check(keyed.replay === -1 || back.replay === next.replay, `${sample}: the replay does not step back`);
    const last = await page.evaluate(() => window.orthexPage.replay(3));
    const lines = await page.evaluate(() => window.orthexPage.description());
    check(last.replay >= lines[lines.length - 1].index - 0 || last.replay > next.replay,
          `${sample}: the last replay step is ${last.replay}`);
    const ended = await page.evaluate(() => window.orthexPage.replay(4));
    check(ended.replay === -1, `${sample}: the replay does not end`);
    await page.close();
  }

  // Touch: a finger drags a point as the mouse does.
  if (pageFile) {
    const page = await openPage(browser, pageFile);
    const objects = await page.evaluate(() => window.orthexPage.objects());
    const point = objects.find((o) => o.kind === kBasePoint && o.defined);
    const box = await (await page.$("#drawing")).boundingBox();
    const x0 = box.x + Math.round(point.v[0]) + 0.5, y0 = box.y + Math.round(point.v[1]) + 0.5;
    await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= 5; ++i) await page.touchscreen.touchMove(x0 - 4 * i, y0 + 3 * i);
    await page.touchscreen.touchEnd();
    const after = await page.evaluate(() => window.orthexPage.objects());
    const moved = after.find((o) => o.n === point.n);
    check(Math.abs(moved.v[0] - point.v[0] + 20) < 1.5 && Math.abs(moved.v[1] - point.v[1] - 15) < 1.5,
          "touch: the point did not follow the finger");
    await page.close();

    // --size gives the page's drawing area, as it gives the picture's.
    const small = path.join(work, "SMALL.html");
    execFileSync(orthex, ["--export", samples[0], small, "--size", "640x480"], { stdio: "pipe" });
    const sized = await openPage(browser, small);
    const area = await sized.evaluate(() => {
      const c = document.getElementById("drawing");
      return { w: c.width, h: c.height, loaded: window.orthexPage.status().loaded };
    });
    check(area.w === 640 && area.h === 480 && area.loaded, `--size: ${JSON.stringify(area)}`);
    await sized.close();

    // A damaged drawing: the page shows the program's message instead of a blank page.
    const damaged = path.join(work, "DAMAGED.html");
    const html = fs.readFileSync(pageFile, "utf8")
      .replace(/(<script id="drawing-file"[^>]*>)[^<]*(<\/script>)/, "$1" + Buffer.from("GEO kaputt").toString("base64") + "$2");
    fs.writeFileSync(damaged, html);
    const bad = await openPage(browser, damaged);
    const shown = await bad.evaluate(() => {
      const box = document.getElementById("message");
      return { text: box.textContent, visible: getComputedStyle(box).display !== "none",
               status: window.orthexPage ? window.orthexPage.status() : null };
    });
    console.log("damaged page says: " + shown.text);
    check(shown.visible && shown.text.length > 0, "damaged: no message in the page");
    check(shown.status === null, "damaged: the page offers a drawing");
    await bad.close();

    // A browser that cannot run the module gets the page's own German message.
    const noModule = path.join(work, "NO_MODULE.html");
    fs.writeFileSync(noModule, html.replace("var Module=typeof OrthexModule", "throw 0;var Module=typeof OrthexModule"));
    const broken = await openPage(browser, noModule);
    const said = await broken.evaluate(() => document.getElementById("message").textContent);
    const notShown = fs.readFileSync(path.join(samplesDir, "..", "strings_web.txt"), "utf8")
      .split("\n").find((line) => line.startsWith("1709\t")).slice(5);
    check(said === notShown, `no module: the page says "${said}"`);
    await broken.close();
  }
} finally {
  await browser.close();
}
if (failures > 0) {
  console.error(`${failures} check(s) failed`);
  process.exit(1);
}
console.log("all browser checks passed");
