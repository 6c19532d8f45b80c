// Figures of the browser edition in headless Chromium, one "NAME=VALUE" a line: the first drawn
// well against a bare page that draws one canvas, the page's main-thread busy share and the
// whole browser's CPU at rest and paused, and a key to the frame that shows the changed canvas.
// usage: node web_bench.mjs SITE (puppeteer-core from tests/web: NODE_PATH=tests/web/node_modules)
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

const require = createRequire(path.resolve("tests/web/node_modules") + "/");
const puppeteer = require("puppeteer-core");
const site = path.resolve(process.argv[2]);
const here = path.dirname(new URL(import.meta.url).pathname);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tumbix-web-bench-"));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor((v.length - 1) / 2)];

// The yardstick: a page that draws one canvas once its script has run.
fs.mkdirSync(path.join(work, "bare"));
fs.writeFileSync(path.join(work, "bare", "index.html"), `<!DOCTYPE html><html><body>
<canvas id="c" width="128" height="400"></canvas><script>
const c = document.getElementById("c").getContext("2d");
c.fillStyle = "#000"; c.fillRect(0, 0, 128, 400);
window.tumbixFirstFrameMs = performance.now(); document.body.dataset.ready = "1";
</script></body></html>`);

function serve(folder) {
  const server = spawn("node", [path.join(here, "../web/serve.mjs"), folder, "0"]);
  process.on("exit", () => server.kill());  // also when the run itself fails on an error
  return new Promise((resolve) => server.stdout.on("data", (d) => {
    const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
    if (m) resolve({ origin: m[0], server });
  }));
}

const game = await serve(site);
const bare = await serve(path.join(work, "bare"));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  userDataDir: path.join(work, "profile"),
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 900 });
  const firstFrame = async (origin) => {
    const times = [];
    for (let i = 0; i < 7; i++) {
      await page.goto(origin + "?run=" + i);
      await page.waitForSelector("body[data-ready]");
      times.push(await page.evaluate(() => window.tumbixFirstFrameMs));
    }
    return median(times);
  };
  const bareMs = await firstFrame(bare.origin);
  const gameMs = await firstFrame(game.origin);
  console.log(`web_first_frame_ms=${gameMs.toFixed(1)}`);
  console.log(`web_bare_first_frame_ms=${bareMs.toFixed(1)}`);
  console.log(`web_first_frame_ratio=${(gameMs / bareMs).toFixed(2)}`);

  // The renderer's main thread: busy time over 10 s, as a share of the time.
  const client = await page.createCDPSession();
  await client.send("Performance.enable");
  const busy = async () => {
    const { metrics } = await client.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "TaskDuration").value;
  };
  // And the whole browser's CPU (every process of it), from /proc: user and system ticks.
  const ticksPerSecond = 100;
  const browserTicks = () => {
    const stats = fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d)).map((pid) => {
      try {
        const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /, "").split(" ");
        return { pid: Number(pid), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
      } catch {
        return null;
      }
    }).filter(Boolean);
    const tree = new Set([browser.process().pid]);
    for (let grew = true; grew;) {
      grew = false;
      for (const p of stats) {
        if (!tree.has(p.pid) && tree.has(p.ppid)) {
          tree.add(p.pid);
          grew = true;
        }
      }
    }
    return stats.filter((p) => tree.has(p.pid)).reduce((sum, p) => sum + p.ticks, 0);
  };
  const busyShare = async () => {
    const before = await busy(), ticksBefore = browserTicks();
    await sleep(10000);
    return [((await busy()) - before) / 10 * 100,
      (browserTicks() - ticksBefore) / ticksPerSecond / 10 * 100];
  };
  await page.goto(game.origin);
  await page.waitForSelector("body[data-ready]");
  await sleep(500);
  const [idlePage, idleBrowser] = await busyShare();
  console.log(`web_cpu_idle_pct=${idlePage.toFixed(2)}`);
  console.log(`web_cpu_idle_browser_pct=${idleBrowser.toFixed(2)}`);
  await page.keyboard.press("KeyG");
  await page.keyboard.press("KeyP");
  await sleep(500);
  const [pausedPage, pausedBrowser] = await busyShare();
  console.log(`web_cpu_paused_pct=${pausedPage.toFixed(2)}`);
  console.log(`web_cpu_paused_browser_pct=${pausedBrowser.toFixed(2)}`);
  await page.keyboard.press("KeyP");

  // A key to the frame that shows its change: the event's time to the next animation frame.
  // The page draws in its own keydown handler on the document, which runs before this one on
  // the window.
  await page.evaluate(() => {
    window.keyTimes = [];
    window.addEventListener("keydown", (e) => {
      requestAnimationFrame(() => window.keyTimes.push(performance.now() - e.timeStamp));
    });
  });
  for (let i = 0; i < 20; i++) {
    await page.keyboard.press(i % 2 ? "ArrowRight" : "ArrowLeft");
    await sleep(60);
  }
  const keys = await page.evaluate(() => window.keyTimes);
  console.log(`web_key_to_canvas_us=${Math.round(median(keys) * 1000)}`);
} finally {
  await browser.close();
  game.server.kill();
  bare.server.kill();
  fs.rmSync(work, { recursive: true, force: true });
}
