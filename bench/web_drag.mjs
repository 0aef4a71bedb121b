// The drag step in the browser against the same step of the desktop core: the drawing of
// bench_web_drag (1,000 objects, 100 dependants of the dragged point) as a page in headless
// Chromium, dragged by the same pointer events; prints both times and their ratio (goal 2).
//   node bench/web_drag.mjs BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const build = path.resolve(process.argv[2] ?? "build");
const work = path.join(build, "bench_web_drag");
fs.mkdirSync(work, { recursive: true });
const bench = path.join(build, "bench", "bench_web_drag");
const geo = path.join(work, "DRAG1000.GEO");
const page = path.join(work, "DRAG1000.html");
execFileSync(bench, ["make", geo]);
execFileSync(path.join(build, "src", "programs", "orthex"), ["--export", geo, page]);
const desktop = Number(execFileSync(bench, ["time", geo], { encoding: "utf8" }));

const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: "new",
                                         args: ["--no-sandbox"] });
const tab = await browser.newPage();
await tab.goto("file://" + page);
await tab.waitForSelector("body[data-ready]");
// The same steps as bench_web_drag: down on the point, 400 moves to warm up, 400 timed.
const result = await tab.evaluate(() => {
  const p = window.orthexPage;
  const steps = 400, x = 512, y = 384;
  p.pointer(0, x, y);
  // Warm up as the native run does, so that the browser's optimising compiler has run.
  for (let i = 1; i <= steps; ++i) p.pointer(1, x + (i % 40), y + Math.floor((i % 40) / 2));
  const start = performance.now();
  for (let i = 1; i <= steps; ++i) p.pointer(1, x + (i % 40), y + Math.floor((i % 40) / 2));
  const core = (performance.now() - start) * 1000 / steps;
  const shown = performance.now();
  for (let i = 0; i < 50; ++i) p.show();
  const copy = (performance.now() - shown) * 1000 / 50;
  p.pointer(2, x, y);
  return { core, copy };
});
await browser.close();
const size = fs.statSync(page).size;
console.log(`drag step, desktop core: ${desktop.toFixed(1)} us`);
console.log(`drag step, page: ${result.core.toFixed(1)} us (+ ${result.copy.toFixed(1)} us to show the picture)`);
console.log(`ratio page / desktop: ${(result.core / desktop).toFixed(2)} (goal 2)`);
console.log(`page size: ${(size / 1e6).toFixed(2)} MB`);
