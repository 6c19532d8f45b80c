// The browser edition in Debian's headless Chromium, played as a player would: it loads without
// a console error, G starts, keys move, rotate and drop (the well's canvas changes), P pauses, a
// game played to its end enters the high-score table and its downloaded record verifies with
// the native tumbix-sim, a desktop record replays in the page to the counters it states and P
// holds and resumes it, the menu greys what the game does not offer, and with ?lang=en no
// Japanese text is left anywhere the page can show one. With the native build's folder, games
// shared as links: a link the native codec makes opens in the page as a replay to the counters
// tumbix-sim states, one with a character of its record changed is refused with the reason, and
// the page's own Copy link carries the record whole and opens in the window as
// `tumbix 'ADDRESS#r=...'`. The daily game with the page's clock on a fixed day: the menu starts
// it with the pieces tumbix-sim rolls for that day, whatever the player's options; the first
// one ends as the day's result, the second as practice, the daily view shows both with the
// streak, and the result's Copy link opens as a verified replay.
// usage: node page_test.mjs SITE NATIVE_SIM DESKTOP_RECORD [chromium|firefox] [NATIVE_BUILD]
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [site, nativeSim, desktopRecord, browserName = "chromium", nativeBuild] = process.argv.slice(2);
if (!desktopRecord || !["chromium", "firefox"].includes(browserName)) {
  console.error("usage: node page_test.mjs SITE NATIVE_SIM DESKTOP_RECORD [chromium|firefox] [NATIVE_BUILD]");
  process.exit(2);
}

const here = path.dirname(new URL(import.meta.url).pathname);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "tumbix-web-"));
let failures = 0;
function check(ok, what, detail = "") {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${ok || !detail ? "" : ": " + detail}`);
  if (!ok) failures++;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The window's settings dialog as its widget test reads it, in Japanese and in English: pages,
// and each control's label, range and step or choices. Keys sorted, so that the two
// descriptions compare as text.
const dialogPages = (name) => JSON.parse(fs.readFileSync(path.join(here, name), "utf8"));
function canonical(value) {
  if (Array.isArray(value)) return value.map(canonical);
  if (value && typeof value === "object") {
    return Object.fromEntries(Object.keys(value).sort().map((k) => [k, canonical(value[k])]));
  }
  return value;
}
// The page's settings panel, read as a player sees it.
function readPanel(page) {
  return page.evaluate(() => [...document.querySelectorAll("#settings-fields fieldset")].map((f) => ({
    title: f.querySelector("legend").textContent,
    rows: [...f.querySelectorAll("label.row")].map((row) => {
      const label = row.querySelector(".name").textContent;
      const c = row.querySelector("input, select");
      if (c.type === "checkbox") return { label, kind: "check" };
      if (c.type === "number") {
        return { label, kind: "number", min: Number(c.min), max: Number(c.max), step: Number(c.step) };
      }
      if (c.tagName === "SELECT") {
        const choice = { label, kind: "choice", choices: [...c.options].map((o) => o.textContent) };
        return c.disabled ? { ...choice, fixed: true } : choice;
      }
      return { label, kind: "file" };
    }),
  })));
}
function samePanel(shown, expected, what) {
  const a = JSON.stringify(canonical(shown)), b = JSON.stringify(canonical(expected));
  check(a === b, what, `the page shows ${a}`);
}

// Games shared as links, against the native codec and the native window.
async function sharedLinks(page, title) {
  const tool = path.join(nativeBuild, "tests/unit/records/record_link_tool");
  const app = path.join(nativeBuild, "app/tumbix");
  const record = fs.readFileSync(desktopRecord, "utf8");
  const simSays = spawnSync(nativeSim, ["--verify", desktopRecord], { encoding: "utf8" });
  const simCounters = (/counters (\d+ \d+ \d+ \d+)/.exec(simSays.stdout) || [])[1];
  check(simSays.status === 0 && simCounters, "tumbix-sim states the record's counters", simSays.stdout);
  const made = spawnSync(tool, ["make", origin, desktopRecord], { encoding: "utf8" });
  const link = made.stdout.trim();
  check(made.status === 0 && link.startsWith(origin + "#r="), "the native codec makes a link",
    made.stderr);

  // Opened as a player follows it: a fresh load of the address with the fragment.
  const follow = async (address) => {
    await page.goto("about:blank");
    await page.goto(address);
    await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  };
  await follow(link);
  const started = await page.waitForFunction(() => document.body.dataset.state === "replay",
    { timeout: 10000 }).then(() => true, () => false);
  check(started && await title() === "Tumbix  -Replay-", "a native link opens as a replay", await title());
  await page.waitForFunction(() => document.getElementById("notice").open, { timeout: 120000 })
    .catch(() => {});
  await sleep(600);
  await page.click("#notice-ok");
  await page.waitForFunction(() => document.getElementById("status").dataset.replay, { timeout: 5000 })
    .catch(() => {});
  const ended = await page.evaluate(() => ({ ...document.getElementById("status").dataset }));
  check(ended.replay === "complete" && ended.counters === simCounters,
    "the native link replays to the counters tumbix-sim prints", JSON.stringify(ended) + " vs " + simCounters);

  // The page's own Copy link, for the replay it showed.
  if (browserName === "chromium") {
    await browser.defaultBrowserContext().overridePermissions(origin,
      ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  }
  check(await page.evaluate(() => !document.getElementById("copy-link").hidden),
    "after a replay the page offers Copy link");
  await page.click("#copy-link");
  await page.waitForFunction(() => document.getElementById("copy-link").dataset.link, { timeout: 5000 })
    .catch(() => {});
  const copied = await page.evaluate(() => document.getElementById("copy-link").dataset.link || "");
  check(copied.startsWith(origin + "#r="), "Copy link makes a link to the page", copied.slice(0, 80));
  if (browserName === "chromium") {
    const clipboard = await page.evaluate(() => navigator.clipboard.readText()).catch((e) => String(e));
    check(clipboard === copied, "Copy link puts the link on the clipboard", clipboard.slice(0, 80));
  }
  const opened = spawnSync(tool, ["open", copied], { encoding: "utf8", maxBuffer: 1 << 26 });
  check(opened.status === 0 && opened.stdout === record,
    "the native codec reads the page's link as the record, byte for byte", opened.stderr);

  // The page's link handed to the desktop program as a file manager or a terminal would.
  const home = fs.mkdtempSync(path.join(work, "home-"));
  const window = spawn(app, ["-platform", "offscreen", copied], {
    env: { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, "config"),
      XDG_DATA_HOME: path.join(home, "data"), QT_QPA_PLATFORM: "offscreen",
      SDL_AUDIODRIVER: "dummy", TUMBIX_REPORT_REPLAY: "1" },
  });
  let said = "";
  window.stdout.on("data", (d) => { said += d; });
  window.stderr.on("data", (d) => { said += d; });
  const answer = await new Promise((resolve) => {
    const timer = setTimeout(() => resolve("no answer in 30 s"), 30000);
    const look = () => {
      const m = /replay_(started|refused)/.exec(said);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    };
    window.stdout.on("data", look);
    window.on("exit", (code) => { clearTimeout(timer); resolve(`ended with ${code}`); });
  });
  window.kill("SIGTERM");
  check(answer === "started", "the page's Copy link opens in the window as `tumbix 'ADDRESS#r=...'`",
    answer + ": " + said);

  // One character of the record changed: the link unpacks, and the check refuses the record.
  const at = record.lastIndexOf("#= counters ") + "#= counters ".length + 4;
  const altered = record.slice(0, at) + (record[at] === "9" ? "8" : String(Number(record[at]) + 1)) +
    record.slice(at + 1);
  fs.writeFileSync(path.join(work, "altered.tsim"), altered);
  const alteredLink = spawnSync(tool, ["make", origin, path.join(work, "altered.tsim")],
    { encoding: "utf8" }).stdout.trim();
  await follow(alteredLink);
  await page.waitForFunction(() => document.getElementById("status").dataset.refused, { timeout: 10000 })
    .catch(() => {});
  const refusal = await page.evaluate(() => document.getElementById("status").dataset.refused || "");
  check(/counters/.test(refusal) && await title() === "Tumbix  ",
    "a link with a character of its record changed is refused with the reason", refusal);
  // A link damaged on the way is refused as damaged.
  await follow(link.slice(0, link.length - 40) + "!" + link.slice(link.length - 39));
  await page.waitForFunction(() => document.getElementById("status").dataset.refused, { timeout: 10000 })
    .catch(() => {});
  const damaged = await page.evaluate(() => document.getElementById("status").dataset.refused || "");
  check(/damaged/.test(damaged), "a damaged link is refused as damaged", damaged);
}

// The daily game of `date`, with the page's clock set to its noon (UTC) and the player's own
// well and next-piece option unlike the standard ones.
async function dailyGames(date) {
  const dp = await browser.newPage();
  const seen = [];
  dp.on("pageerror", (e) => seen.push("page error: " + e.message));
  dp.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") seen.push(`${m.type()}: ${m.text()}`);
  });
  await dp.evaluateOnNewDocument((fixed) => {
    const Real = Date;
    const shift = fixed - Real.now();
    window.Date = class extends Real {
      constructor(...args) {
        if (args.length) super(...args);
        else super(Real.now() + shift);
      }
      static now() { return Real.now() + shift; }
    };
  }, Date.parse(date + "T12:00:00Z"));
  await dp.setViewport({ width: 900, height: 900 });
  const ready = async (address) => {
    await dp.goto("about:blank");
    await dp.goto(address);
    await dp.waitForSelector("body[data-ready]", { timeout: 20000 });
  };
  await ready(origin);
  // The day before has a result and so continues the streak; the one after a gap does not.
  const day = (offset) => new Date(Date.parse(date) + offset * 86400000).toISOString().slice(0, 10);
  await dp.evaluate((before, gap) => {
    localStorage.setItem("Tumbix/DailyResults", `${before}\tresult\t120\t2\t\n${gap}\tresult\t40\t1\t\n`);
    localStorage.setItem("Tumbix/Setup/SizeX", "3");
    localStorage.setItem("Tumbix/Game/Next", "0");
  }, day(-1), day(-3));
  await ready(origin);
  check(await dp.evaluate(() => new Date().toISOString().slice(0, 10)) === date, "the page's clock is set");

  const rolled = spawnSync(nativeSim, ["-"], { input: `daily ${date}\n`, encoding: "utf8" });
  const previewLines = rolled.stdout.split("\n").filter((l) => l.startsWith("preview "))
    .map((l) => l.split(" ").slice(1).map(Number));
  check(rolled.status === 0 && previewLines.length >= 3, "tumbix-sim rolls the daily game's pieces",
    rolled.stdout + rolled.stderr);
  const item = '.menu [data-command="8"]';
  const offered = () => dp.evaluate((s) => !document.querySelector(s).disabled, item);
  const counters = () => dp.evaluate(() =>
    [...document.querySelectorAll("#panel .counter")].map((c) => c.textContent).join(" "));
  const results = () => dp.evaluate(() => localStorage.getItem("Tumbix/DailyResults") || "");
  // The preview's tiles against the ones tumbix-sim draws, in the same design.
  const previewAsRolled = () => dp.evaluate(async (lines) => {
    const sheet = new Image();
    sheet.src = "tiles/fruit.bmp";
    await sheet.decode();
    const c = document.createElement("canvas");
    c.width = c.height = 48;
    const g = c.getContext("2d");
    for (const [i, k] of lines) g.drawImage(sheet, 16 * k, 0, 16, 16, 16, 16 * i, 16, 16);
    const shown = document.getElementById("preview").getContext("2d").getImageData(16, 0, 16, 48).data;
    const expected = g.getImageData(16, 0, 16, 48).data;
    return shown.every((v, i) => v === expected[i]);
  }, previewLines);
  check(await offered(), "at rest the menu offers the daily game");
  // A daily game dropped to its end: the notice says what it counts for, and once it is closed
  // the daily view follows with the day marked.
  const play = async () => {
    await dp.evaluate((s) => document.querySelector(s).click(), item);
    const game = { title: await dp.evaluate(() => document.body.dataset.title), offered: await offered(),
      well: await dp.evaluate(() => document.getElementById("well").width), preview: await previewAsRolled() };
    let over = false;
    for (let i = 0; i < 60 && !over; i++) {
      await dp.keyboard.press(" ");
      await sleep(200);
      over = await dp.evaluate(() => document.getElementById("notice").open);
    }
    game.counters = await counters();
    game.notice = await dp.evaluate(() => document.getElementById("notice-text").textContent);
    await sleep(600);
    await dp.click("#notice-ok");
    game.view = await dp.waitForFunction(() => document.getElementById("scores").open &&
      !document.getElementById("daily-panel").hidden &&
      document.querySelector("#daily-table tr.marked")?.dataset.date, { timeout: 5000 })
      .then((h) => h.jsonValue(), () => "");
    await dp.click("#scores-close");
    await sleep(300);
    return game;
  };
  const first = await play();
  check(first.title === "Tumbix  -Play-" && !first.offered,
    "the menu's daily game starts a game, and is not offered during one", JSON.stringify(first));
  check(first.well === 128, "the daily game plays in the standard well, not the player's", first.well);
  check(first.preview, "the daily game shows the next pieces tumbix-sim rolls for the day");
  check(first.notice.endsWith("\n\n今日のゲームの結果になりました") && first.view === date,
    "the first daily game's notice says it is the day's result, and the daily view follows it",
    JSON.stringify(first));
  const afterFirst = await results();
  const line = afterFirst.split("\n").find((l) => l.startsWith(date + "\t")) || "";
  const [, standing, score, , name] = line.split("\t");
  check(standing === "result" && Number(score) === Number(first.counters.split(" ")[0]) && name,
    "the first daily game of the day to end is its result", afterFirst);
  const record = await dp.evaluate((n) => localStorage.getItem("Tumbix/Record/" + n) || "", name);
  fs.writeFileSync(path.join(work, "daily.tsim"), record);
  const verified = spawnSync(nativeSim, ["--verify", path.join(work, "daily.tsim")], { encoding: "utf8" });
  const stated = (/counters (\d+ \d+ \d+ \d+)/.exec(verified.stdout) || [])[1];
  check(record.includes("#@ daily " + date) && verified.status === 0 && stated === first.counters,
    "the daily game's record states its day and verifies with the native tumbix-sim (the day's clock values)",
    `status ${verified.status}: ${verified.stdout}${verified.stderr}`);

  const second = await play();
  check(second.preview, "a second daily game of the day rolls the same pieces");
  check(second.notice.endsWith("\n\n今日のゲームの練習でした（結果は最初の１回）") && second.view === date,
    "the second's notice says it is practice", JSON.stringify(second));
  const afterSecond = await results();
  check(afterSecond.split("\n").some((l) => l.startsWith(date + "\tpractice\t")) &&
    afterSecond.includes(line), "the second is practice, the result kept", afterSecond);

  // The daily view, a tab of the high-score dialog.
  await dp.evaluate(() => document.querySelector('[data-dialog="scores"]').click());
  await dp.waitForFunction(() => document.getElementById("scores").open, { timeout: 5000 }).catch(() => {});
  await dp.click('#scores [data-panel="daily-panel"]');
  const view = await dp.evaluate(() => ({
    shown: !document.getElementById("daily-panel").hidden,
    streak: document.getElementById("daily-streak").dataset.streak,
    rows: [...document.querySelectorAll("#daily-table tbody tr")].map((tr) =>
      [...tr.cells].slice(0, 5).map((c) => c.textContent).join(" ")),
  }));
  const expectedFirst = [date, Number(score), line.split("\t")[3], second.counters.split(" ")[0], 1]
    .map((v, i) => (i === 3 ? String(Number(v)) : String(v))).join(" ");
  check(view.shown && view.rows.length === 3 && view.rows[0] === expectedFirst &&
    view.rows[1].startsWith(day(-1) + " 120 2") && view.rows[2].startsWith(day(-3) + " 40 1"),
    "the daily view lists each day played, the newest first, with its result and best practice",
    JSON.stringify(view.rows) + " vs " + expectedFirst);
  check(view.streak === "2", "the daily view shows the streak of days in a row", view.streak);

  // The day's result shared: Copy result carries the day, the score, the chain and the link;
  // the link opens as a replay, verified, to the counters the record states.
  if (browserName === "chromium") {
    await browser.defaultBrowserContext().overridePermissions(origin,
      ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  }
  const row = `#daily-table tr[data-date="${date}"]`;
  if (!await dp.$(`${row} [data-copy="link"]`)) {
    check(false, "the daily view offers the day's result to share");
    await dp.close();
    return;
  }
  await dp.click(`${row} [data-copy="link"]`);
  await dp.click(`${row} [data-copy="result"]`);
  await dp.waitForFunction((r) => document.querySelector(r + ' [data-copy="result"]').dataset.result,
    { timeout: 5000 }, row).catch(() => {});
  const shared = await dp.evaluate((r) => ({
    link: document.querySelector(r + ' [data-copy="link"]').dataset.link || "",
    result: document.querySelector(r + ' [data-copy="result"]').dataset.result || "",
  }), row);
  check(shared.link.startsWith(origin + "#r="), "Copy link of the day's result makes a link to the page",
    shared.link.slice(0, 80));
  check(shared.result.split("\n")[0] === "Tumbix 今日のゲーム " + date &&
    shared.result.includes(String(Number(score))) && shared.result.endsWith("\n" + shared.link),
    "Copy result carries the day, the score and the link", shared.result.slice(0, 120));
  if (browserName === "chromium") {
    const clipboard = await dp.evaluate(() => navigator.clipboard.readText()).catch((e) => String(e));
    check(clipboard === shared.result &&
      await dp.evaluate(() => document.getElementById("daily-note").textContent) === "結果をコピーしました",
      "Copy result puts the text on the clipboard and says so", clipboard.slice(0, 80));
  }
  await dp.click("#scores-close");
  await ready(shared.link);
  const replaying = await dp.waitForFunction(() => document.body.dataset.state === "replay",
    { timeout: 10000 }).then(() => true, () => false);
  check(replaying, "the daily result's link opens as a replay");
  await dp.waitForFunction(() => document.getElementById("notice").open, { timeout: 120000 }).catch(() => {});
  await sleep(600);
  await dp.click("#notice-ok");
  await dp.waitForFunction(() => document.getElementById("status").dataset.replay, { timeout: 5000 })
    .catch(() => {});
  const ended = await dp.evaluate(() => ({ ...document.getElementById("status").dataset }));
  check(ended.replay === "complete" && ended.counters === first.counters,
    "the daily result's link replays to the game's counters", JSON.stringify(ended) + " vs " + first.counters);
  check(seen.length === 0, "no console error in the daily games", seen.join("; "));
  await dp.evaluate(() => localStorage.removeItem("Tumbix/Game/Next"));
  await dp.close();
}

// The site from a static server on a free port.
const server = spawn("node", [path.join(here, "../../web/serve.mjs"), site, "0"]);
process.on("exit", () => server.kill());  // also when the test itself fails on an error
const origin = await new Promise((resolve, reject) => {
  server.stdout.on("data", (d) => {
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
    if (m) resolve(m[0]);
  });
  server.on("exit", () => reject(new Error("the server did not start")));
});

// Debian's browsers, each with a fresh profile: Chromium over the DevTools protocol, Firefox
// over WebDriver BiDi.
const browser = await puppeteer.launch(browserName === "firefox" ? {
  browser: "firefox",
  executablePath: "/usr/bin/firefox-esr",
  userDataDir: path.join(work, "profile"),
  headless: true,
} : {
  executablePath: "/usr/bin/chromium",
  userDataDir: path.join(work, "profile"),
  headless: true,
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
console.log(`in ${browserName} ${await browser.version()}`);

try {
  const page = await browser.newPage();
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warning") problems.push(`${m.type()}: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  page.on("requestfailed", (r) => problems.push("request failed: " + r.url()));
  page.on("response", (r) => {
    if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`);
  });
  await page.setViewport({ width: 900, height: 900 });

  const title = () => page.evaluate(() => document.body.dataset.title);
  // Which menu commands are offered, "+" or "-" each: start, stop, pause, table, settings, help.
  const offered = () => page.evaluate(() => ["0", "1", "2", "3", "5", "6"]
    .map((c) => document.querySelector(`.menu [data-command="${c}"]`).disabled ? "-" : "+").join(""));
  const wellPicture = () => page.evaluate(() => document.getElementById("well").toDataURL());
  const load = async () => {
    await page.goto(origin);
    await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  };

  await load();
  check(problems.length === 0, "the page loads with no console error", problems.join("; "));
  check(await title() === "Tumbix  ", "the title at rest is \"Tumbix  \"", await title());
  check(await offered() === "++-+++", "at rest the menu greys Pause only", await offered());

  // G starts; each key changes the well.
  await page.keyboard.press("KeyG");
  check(await title() === "Tumbix  -Play-", "G starts a game", await title());
  check(await offered() === "+++---", "during a game the menu greys the table, the settings and the help",
    await offered());
  for (const [key, what] of [["ArrowLeft", "moves left"], ["ArrowRight", "moves right"],
    ["ArrowUp", "rotates"], [" ", "drops"]]) {
    // A piece of three equal colours looks the same rotated: then the next piece is tried.
    let changed = false;
    for (let piece = 0; piece < 5 && !changed; piece++) {
      const before = await wellPicture();
      await page.keyboard.press(key);
      await sleep(50);
      changed = await wellPicture() !== before;
      if (!changed && key === "ArrowUp") await page.keyboard.press(" ");
      else break;
    }
    check(changed, `${key === " " ? "Space" : key} ${what} the piece (the canvas changes)`);
  }
  await page.keyboard.press("KeyP");
  check(await title() === "Tumbix  -Pause-", "P pauses", await title());
  const paused = await wellPicture();
  await sleep(1500);
  check(await wellPicture() === paused, "nothing falls while paused");
  await page.keyboard.press("KeyP");
  check(await title() === "Tumbix  -Play-", "P again plays on", await title());
  check(await page.waitForFunction(() => document.body.dataset.sound === "ready", { timeout: 5000 })
    .then(() => true, () => false), "the built-in sounds load and decode after the first key");

  // A game pad: the stick pushed left moves the piece (the page polls only while one is there).
  await page.evaluate(() => {
    window.fakePad = { axes: [-1, 0], buttons: [0, 1, 2, 3].map(() => ({ pressed: false })) };
    navigator.getGamepads = () => [window.fakePad];
    window.dispatchEvent(new Event("gamepadconnected"));
  });
  const beforePad = await wellPicture();
  await sleep(200);
  check(await wellPicture() !== beforePad, "a game pad's stick moves the piece");
  await page.evaluate(() => {
    navigator.getGamepads = () => [null];
    window.dispatchEvent(new Event("gamepaddisconnected"));
  });

  // Losing the focus deactivates the game as the window's deactivation does: it pauses.
  await page.evaluate(() => window.dispatchEvent(new Event("blur")));
  check(await title() === "Tumbix  -Pause-", "the page losing the focus pauses the game", await title());
  await page.evaluate(() => window.dispatchEvent(new Event("focus")));
  await page.keyboard.press("KeyP");
  await page.keyboard.press("KeyS");
  check(await title() === "Tumbix  ", "S stops the game", await title());

  // The help, and the picture's size by whole factors.
  await page.keyboard.press("F1");
  await sleep(300);
  const help = await page.evaluate(() => document.getElementById("help").open &&
    document.getElementById("help-text").textContent);
  check(typeof help === "string" && help.includes("Tumbix Ver"), "F1 shows the help text");
  await page.click("#help-close");
  const clientWidth = () => page.evaluate(() => document.getElementById("client").clientWidth);
  await page.keyboard.down("Control");
  await page.keyboard.press("Digit1");
  const one = await clientWidth();
  await page.keyboard.press("Digit2");
  await page.keyboard.up("Control");
  const two = await clientWidth();
  const wellWidth = await page.evaluate(() => document.getElementById("well").width);
  check(one === 221 && two === 442 && wellWidth === 128,
    "Ctrl+1 and Ctrl+2 show the window's layout at 1x and 2x, the well's pixels enlarged",
    `${one}, ${two}, well ${wellWidth}`);

  // The settings panel keeps its options under the settings record's section and key names,
  // and the board takes them when the panel closes.
  await page.evaluate(() => document.querySelector('[data-dialog="settings"]').click());
  await page.waitForFunction(() => document.getElementById("settings").open, { timeout: 5000 });
  samePanel(await readPanel(page), dialogPages("settings_pages.json"),
    "the settings panel shows the window dialog's pages, labels, ranges, steps and choices");
  await page.evaluate(() => {
    const set = (field, value) => {
      const input = document.querySelector(`#settings-fields [data-field="${field}"]`);
      if (input.type === "checkbox") input.checked = value;
      else input.value = value;
    };
    set("SizeX", "10");
    set("SizeY", "7");  // below the dialog's 21
    set("Next", false);
    set("Bmp", "1");
    set("Key3", "4");
  });
  await page.click('#settings-form button[value="ok"]');
  await sleep(300);
  const stored = await page.evaluate(() => ["Setup/SizeX", "Setup/SizeY", "Game/Next", "Game/Bmp",
    "Key/Key3"].map((k) => localStorage.getItem("Tumbix/" + k)).join(" "));
  check(stored === "10 21 0 1 4", "the settings are stored under their section and key names, " +
    "a height below the dialog's range as its smallest", stored);
  check(await page.evaluate(() => document.getElementById("well").width) === 160,
    "a new well width takes effect when the settings close");
  // Too large a well is read as the largest the settings offer, as the desktop's store reads it.
  await page.evaluate(() => localStorage.setItem("Tumbix/Setup/SizeX", "1000"));
  await load();
  check(await page.evaluate(() => document.getElementById("well").width) === 80 * 16,
    "a stored well wider than 80 cells is read as 80");
  // In English every text of the panel comes from the translations, none left in Japanese.
  await page.goto(origin + "?lang=en");
  await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  await page.evaluate(() => document.querySelector('[data-dialog="settings"]').click());
  await page.waitForFunction(() => document.getElementById("settings").open, { timeout: 5000 });
  const english = await readPanel(page);
  samePanel(english, dialogPages("settings_pages.en.json"),
    "the settings panel in English is the window dialog's in English");
  check(!/[\u3040-\u30ff\u4e00-\u9fff\uff00-\uffef]/.test(JSON.stringify(english)),
    "no Japanese is left in the English settings panel", JSON.stringify(english));
  await page.click('#settings-form button[value="cancel"]');
  await page.evaluate(() => localStorage.clear());

  // Touch buttons on a touch screen: start, move, drop.
  await page.goto(origin + "?touch=1");
  await page.waitForSelector("body[data-ready]");
  check(await page.evaluate(() => !document.getElementById("touch").hidden), "touch buttons show");
  await page.click('#touch [data-touch="start"]');
  check(await title() === "Tumbix  -Play-", "the touch start button starts a game", await title());
  for (const button of ["left", "rotate", "drop"]) {
    let changed = false;
    for (let piece = 0; piece < 5 && !changed; piece++) {
      const before = await wellPicture();
      await page.click(`#touch [data-touch="${button}"]`);
      await sleep(50);
      changed = await wellPicture() !== before;
      if (!changed && button === "rotate") await page.click('#touch [data-touch="drop"]');
      else break;
    }
    check(changed, `the touch ${button} button changes the well`);
  }
  await page.click('#touch [data-touch="pause"]');
  check(await title() === "Tumbix  -Pause-", "the touch pause button pauses", await title());
  // Leaving the page ends the record of the game under way as closing the window does.
  await load();
  const ending = await page.evaluate(() => {
    const names = (localStorage.getItem("Tumbix/Records") || "").split("\n").filter(Boolean);
    const text = localStorage.getItem("Tumbix/Record/" + names[names.length - 1]) || "";
    return text.split("\n").find((l) => l.startsWith("# ended by")) || "";
  });
  check(ending.startsWith("# ended by exit"), "leaving the page ends the game's record as exit",
    ending);

  // A small well fills in a few drops: a game to its end.
  await page.evaluate(() => {
    localStorage.setItem("Tumbix/Setup/SizeX", "3");
    localStorage.setItem("Tumbix/Setup/SizeY", "6");
  });
  await load();
  check(await page.evaluate(() => document.getElementById("well").width) === 48,
    "the stored well size is read under its section and key", "");
  await page.keyboard.press("KeyG");
  let over = false;
  for (let i = 0; i < 100 && !over; i++) {
    await page.keyboard.press(" ");
    await sleep(120);
    over = await page.evaluate(() => document.getElementById("notice").open);
  }
  check(over, "dropping every piece ends the game with the notice");
  await sleep(600);  // the notice lets go of keys for a moment after it appears
  await page.click("#notice-ok");
  await page.waitForFunction(() => document.getElementById("scores").open, { timeout: 5000 })
    .catch(() => {});
  const marked = await page.evaluate(() => {
    const row = document.querySelector("#score-table tr.marked");
    return row ? [...row.cells].map((c) => c.textContent).slice(0, 9).join(" ") : "";
  });
  check(/^1 \d{5} \d{5} \d{5} \d{2} 3×21 あり \S+ \S+ 済$/.test(marked),
    "the finished game enters the high-score table first, marked, its record verified", marked);
  const record = await page.evaluate(async () => {
    const link = document.querySelector("#score-table tr.marked a[data-download]");
    return link ? (await fetch(link.href)).text() : "";
  });
  fs.writeFileSync(path.join(work, "page.tsim"), record);
  const verified = spawnSync(nativeSim, ["--verify", path.join(work, "page.tsim")], { encoding: "utf8" });
  check(record.startsWith("# Tumbix") && verified.status === 0,
    "the downloaded record verifies with the native tumbix-sim",
    `status ${verified.status}: ${verified.stdout}${verified.stderr}`);

  // A desktop record opened in the page replays to its stated counters.
  const stated = fs.readFileSync(desktopRecord, "utf8").split("\n")
    .filter((l) => l.startsWith("#= counters ")).pop().slice("#= counters ".length);
  await page.select("#open-speed", "4");
  const input = await page.$("#open-record");
  await input.uploadFile(desktopRecord);
  await page.waitForFunction(() => document.body.dataset.state === "replay", { timeout: 5000 })
    .catch(() => {});
  check(await title() === "Tumbix  -Replay-", "the title during a replay", await title());
  check(await offered() === "-++---", "during a replay the menu offers Stop and Pause only",
    await offered());
  // P holds the replay where it is and resumes it, as in the window.
  const counters = () => page.evaluate(() =>
    [...document.querySelectorAll("#panel .counter")].map((c) => c.textContent).join(" "));
  await page.keyboard.press("KeyP");
  check(await title() === "Tumbix  -Replay- (一時停止)", "P holds a replay", await title());
  const held = [await wellPicture(), await counters()];
  await sleep(1500);
  check(await wellPicture() === held[0] && await counters() === held[1],
    "nothing moves while a replay is held", `${held[1]} then ${await counters()}`);
  await page.keyboard.press("KeyP");
  check(await title() === "Tumbix  -Replay-", "P again resumes the replay", await title());
  check(await page.waitForFunction((before) => document.getElementById("well").toDataURL() !== before,
    { timeout: 10000 }, held[0]).then(() => true, () => false), "the resumed replay moves on");
  // The replay's end has a notice of its own, not the game's "GameOver!".
  await page.waitForFunction(() => document.getElementById("notice").open, { timeout: 60000 })
    .catch(() => {});
  check(await page.evaluate(() => document.getElementById("notice-text").textContent) === "再生終了",
    "the replay ends with its own notice",
    await page.evaluate(() => document.getElementById("notice-text").textContent));
  await sleep(600);
  await page.click("#notice-ok");
  await page.waitForFunction(() => document.getElementById("status").dataset.replay, { timeout: 5000 })
    .catch(() => {});
  const ended = await page.evaluate(() => ({ ...document.getElementById("status").dataset }));
  check(ended.replay === "complete" && ended.counters === stated,
    "the desktop record replays to its stated counters", JSON.stringify(ended) + " vs " + stated);
  check(await title() === "Tumbix  ", "the title after the replay", await title());

  if (nativeBuild) {
    await sharedLinks(page, title);
  } else {
    console.log("skip the shared links: no native build named");
  }

  // A file that is no record is refused with its reason, and the game stays as it was.
  fs.writeFileSync(path.join(work, "broken.tsim"), "size 8 25\nrow 3 1 2 3\n");
  await (await page.$("#open-record")).uploadFile(path.join(work, "broken.tsim"));
  await page.waitForFunction(() => /broken\.tsim: line 2/.test(document.getElementById("status").textContent),
    { timeout: 5000 }).catch(() => {});
  const refused = await page.evaluate(() => document.getElementById("status").textContent);
  check(/broken\.tsim: line 2/.test(refused) && await title() === "Tumbix  ",
    "a file that is no record is refused with the line and its reason", refused);

  await dailyGames("2026-12-18");

  // In English, nothing Japanese is left: the menus, the panel, the touch buttons, the dialogs,
  // the table, a replay's status, notice and end, a refused record and the help. A language
  // is named in its own (the switch, the help's list of languages): 日本語 alone may stay.
  await page.goto(origin + "?lang=en&touch=1");
  await page.waitForSelector("body[data-ready]", { timeout: 20000 });
  const left = [];
  const scan = async (where) => {
    const found = await page.evaluate(() => {
      const japanese = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/;
      const texts = [document.title];
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) {
        if (!walker.currentNode.parentElement.closest("script")) texts.push(walker.currentNode.data);
      }
      for (const el of document.querySelectorAll("[aria-label], [title], [placeholder]")) {
        texts.push(el.getAttribute("aria-label") || "", el.title || "", el.placeholder || "");
      }
      return texts.filter((t) => japanese.test(t.replaceAll("日本語", ""))).map((t) => t.trim());
    });
    if (found.length) left.push(`${where}: ${found.join(" | ")}`);
  };
  const openBy = async (dialog, id) => {
    await page.evaluate((d) => document.querySelector(`[data-dialog="${d}"]`).click(), dialog);
    return page.waitForFunction((i) => document.getElementById(i).open, { timeout: 5000 }, id)
      .then(() => true, () => false);
  };
  await scan("the page at rest");
  check(await openBy("settings", "settings"), "the settings open in English");
  await scan("the settings");
  await page.click('#settings-form button[value="cancel"]');
  await sleep(300);
  check(await openBy("scores", "scores"), "the table opens in English");
  await scan("the high-score table");
  await page.click('#scores [data-panel="daily-panel"]');
  check(await page.evaluate(() => document.querySelectorAll("#daily-table tbody tr").length) > 0,
    "the daily view has days to show");
  await scan("the daily view");
  await page.click('#scores [data-panel="score-panel"]');
  const rows = await page.evaluate(() => document.querySelectorAll("#score-table tbody button").length);
  check(rows > 0, "the table has a game to replay");
  await page.select("#open-speed", "4");
  await page.click("#score-table tbody button");
  await page.waitForFunction(() => document.body.dataset.state === "replay", { timeout: 5000 })
    .catch(() => {});
  await scan("a replay");
  await page.keyboard.press("KeyP");
  await scan("a held replay");
  await page.keyboard.press("KeyP");
  const noticed = await page.waitForFunction(() => document.getElementById("notice").open,
    { timeout: 60000 }).then(() => true, () => false);
  check(noticed, "the replay in English ends with its notice");
  await scan("the replay's notice");
  await sleep(600);
  await page.click("#notice-ok");
  await page.waitForFunction(() => document.getElementById("status").dataset.replay, { timeout: 5000 })
    .catch(() => {});
  await scan("after the replay");
  // A replay stopped with S.
  await openBy("scores", "scores");
  await page.click("#score-table tbody button");
  await page.waitForFunction(() => document.body.dataset.state === "replay", { timeout: 5000 })
    .catch(() => {});
  await page.keyboard.press("KeyS");
  await page.waitForFunction(() => document.getElementById("status").dataset.replay === "stopped",
    { timeout: 5000 }).catch(() => {});
  await scan("a stopped replay");
  await openBy("scores", "scores");
  await (await page.$("#open-record")).uploadFile(path.join(work, "broken.tsim"));
  await page.waitForFunction(() => /broken\.tsim/.test(document.getElementById("status").textContent),
    { timeout: 5000 }).catch(() => {});
  await scan("a refused record");
  await page.keyboard.press("F1");
  const englishHelp = await page.waitForFunction(() => document.getElementById("help").open &&
    document.getElementById("help-text").textContent, { timeout: 5000 }).then(() => true, () => false);
  check(englishHelp, "F1 shows the help in English");
  await scan("the help");
  if (englishHelp) await page.click("#help-close");
  const status = await page.evaluate(() => document.getElementById("status").textContent);
  check(left.length === 0, "with ?lang=en no Japanese text is left on the page",
    left.join("; ") + ` (status "${status}")`);
  check(problems.length === 0, "no console error in the whole session", problems.join("; "));
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(failures ? `${failures} checks failed` : "all checks passed");
process.exit(failures ? 1 : 0);
