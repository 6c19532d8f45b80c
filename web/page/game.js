// The browser edition's front end: draws and sounds what the session asks, turns the page's
// events into session calls with the time, and schedules what each call says it waits for.
"use strict";

(function () {
  const TEXTS = window.TUMBIX_TEXTS || {};
  const params = new URLSearchParams(location.search);
  // Japanese first; English from the translations when the page is asked for it.
  const english = params.get("lang") === "en" ||
    (params.get("lang") !== "ja" && localStorage.getItem("Tumbix/Page/Language") === "en");
  const T = (ja) => (english && TEXTS[ja]) || ja;
  if (english) document.documentElement.lang = "en";
  // A text with its "%1" filled in, translated first.
  const T1 = (ja, value) => T(ja).replace("%1", value);
  // A text of the game's option table, translated in its own context as the window does.
  const TC = (t) => (english && t.context && TEXTS[t.context + "\u0004" + t.source]) || t.source;
  const ZOOMS = [0, 1, 2, 3, 4, 5, 6];  // 0: the largest that fits
  const STORE = "Tumbix/";

  const $ = (id) => document.getElementById(id);
  const well = $("well"), preview = $("preview");
  const wellCtx = well.getContext("2d"), previewCtx = preview.getContext("2d");
  let M = null;          // the game module
  let limits = null;     // the game's limits the page keeps as the window does
  let tileSize = 0;      // a tile's side at 1x
  let tiles = null;      // the current design's tiles in one image
  let design = "";
  let wellSize = { x: 8, y: 25 };
  let zoom = 0;
  let resumeTimer = 0, tickTimer = 0;
  let noticeOpenedAt = -1;
  let replayEnding = false;  // the notice up is the replay's end, not a game's

  // After a replay: the board as after Stop, the player's options back.
  function leaveReplay(complete) {
    const counters = text("counters");
    call("leave_replay");
    const status = $("status");
    status.dataset.replay = complete ? "complete" : "stopped";
    status.dataset.counters = counters;
    status.textContent = (complete ? T("再生終了") : T("再生中止")) + ": " + counters;
    updateMenu();
  }
  let modal = null;      // the dialog of the page's own that is open
  let recordName = null, recordText = "", recordStarted = "";
  let markedRank = null;  // the row of the game that just entered the table
  let markedDay = null;   // the day whose daily game just ended, which the daily view shows

  // The steady clock, and the wall clock whole: the game takes its time of day and the UTC
  // date a daily game is of from the same reading.
  const now = () => [performance.now(), Date.now()];

  // --- Calls into the game, each arming what it waits for ---

  function call(name, ...args) {
    return M["_tumbix_" + name](...args);
  }
  function text(name, ...args) {
    return M.UTF8ToString(call(name, ...args));
  }
  // Hands a string to the game for the length of one call.
  function withText(value, fn) {
    const p = M.allocateUTF8(value);
    try {
      return fn(p);
    } finally {
      M._free(p);
    }
  }
  function arm(wake) {
    clearTimeout(resumeTimer);
    resumeTimer = 0;
    if (wake >= 0) {
      resumeTimer = setTimeout(() => arm(call("resume", ...now())), wake);
    }
  }
  function command(c) {
    closeMenus();
    arm(call("command", c, ...now()));
  }

  // --- What the session asks of the page ---

  const page = {
    drawTile(x, y, k) {
      if (y >= 0 && tiles && k >= 0 && k <= 8) {
        const t = tileSize;
        wellCtx.drawImage(tiles, t * k, 0, t, t, t * x, t * y, t, t);
      }
    },
    drawPreviewTile(i, k) {
      if (tiles && k >= 0 && k <= 8) {
        const t = tileSize;
        previewCtx.drawImage(tiles, t * k, 0, t, t, t, t * i, t, t);
      }
    },
    fitLayout(x, y) {
      wellSize = { x, y };
      tileSize = layoutFor(x, y).tile;
      well.width = tileSize * x;
      well.height = tileSize * y;
      placeControls();
    },
    setCounter(c, value) {
      counterBoxes()[c].textContent = value;
    },
    flush() {},
    // The session waits the returned length after a synchronous sound.
    playEffect(effect) {
      return sound.play("Tum" + effect);
    },
    beep(kind) {
      sound.play(kind === 1 ? "BeepInformation" : "BeepWarning");
    },
    showState(state, replaying) {
      const title = text("title") + T(text("title_note"));
      document.title = title;
      // document.title reads back with its spaces collapsed; the exact text stays here.
      document.body.dataset.title = title;
      document.body.dataset.state = replaying ? "replay" : state.toLowerCase();
      updateMenu();
    },
    showGameOver() {
      // A daily game's end says what it counts for: the day's result is the first one only.
      const standing = withText(dailyResults(), (d) => text("daily_standing", d));
      const counts = { result: "今日のゲームの結果になりました",
        practice: "今日のゲームの練習でした（結果は最初の１回）" }[standing];
      $("notice-text").textContent = text("game_over_text") + (counts ? "\n\n" + T(counts) : "");
      noticeOpenedAt = performance.now();
      $("notice").showModal();
      $("notice-ok").focus();
    },
    dismissGameOver() {
      if ($("notice").open) $("notice").close();
      noticeOpenedAt = -1;
    },
    minimise() {},
    // The session hands back the commands that open a dialog of the page's own.
    runCommand(c) {
      const item = document.querySelector(`[data-command="${c}"][data-dialog]`);
      const open = item && DIALOGS[item.dataset.dialog];
      if (open) open();
    },
    stepEnded() {},
    boardCleared() {},
    replayEnded(complete) {
      if (!complete) {
        leaveReplay(false);
        return;
      }
      // The board shows where the game ended until the replay's own short notice is closed.
      replayEnding = true;
      $("notice-text").textContent = T("再生終了");
      noticeOpenedAt = performance.now();
      $("notice").showModal();
      $("notice-ok").focus();
    },
    reportError(message) {
      $("status").textContent = message;
      console.warn("tumbix: " + message);
    },
    setTimer(enabled, interval) {
      clearInterval(tickTimer);
      tickTimer = 0;
      if (enabled) tickTimer = setInterval(() => arm(call("tick", ...now())), interval);
    },
    arm,

    // The record of the game under way, kept in the browser's storage.
    recordOpen() {
      // Named by its start as the desktop names its record files, unique among the kept ones.
      recordStarted = localDateTime().join(" ");
      recordName = withText(recordStarted, (d) => withText(recordNames().join("\n"), (t) =>
        text("record_name", d, t)));
      recordText = "";
      return recordStarted;
    },
    recordAppend(part, flush) {
      recordText += part;
      if (flush) saveRecord();
    },
    localTime() {
      return localDateTime().join(" ");
    },
    recordClose(how) {
      saveRecord();
      const name = recordName;
      recordName = null;
      let rank = -1;
      const entered = withText(dailyResults(), (d) => withText(how, (h) => withText(name || "", (r) =>
        text("enter_daily", d, h, r))));
      const dailyDay = entered === "none" ? null : entered.slice(entered.indexOf(" ") + 1, entered.indexOf("\n"));
      if (dailyDay) storeItem("DailyResults", entered.slice(entered.indexOf("\n") + 1));
      const table = localStorage.getItem(STORE + "HighScores") || "";
      if (how === "game over") {
        const result = withText(table, (t) => withText(recordStarted, (d) => withText(name, (r) =>
          text("enter_high_score", t, d, r))));
        const cut = result.indexOf("\n");
        rank = Number(result.slice(0, cut));
        storeItem("HighScores", result.slice(cut + 1));
      }
      pruneRecords();
      // The notice of the game's end has been closed by now: the daily view follows a daily
      // game's, the table another that entered it.
      if (how === "game over" && dailyDay) markedDay = dailyDay;
      if (rank >= 0) markedRank = rank;
      if (markedDay || rank >= 0) {
        setTimeout(() => command(Number(document.querySelector('[data-dialog="scores"]').dataset.command)), 0);
      }
    },
  };

  // "YYYY-MM-DD" and "HH:MM:SS", local time.
  function localDateTime() {
    const d = new Date();
    const p2 = (n) => String(n).padStart(2, "0");
    return [`${d.getFullYear()}-${p2(d.getMonth() + 1)}-${p2(d.getDate())}`,
      `${p2(d.getHours())}:${p2(d.getMinutes())}:${p2(d.getSeconds())}`];
  }
  function storeItem(key, value) {
    try {
      localStorage.setItem(STORE + key, value);
      return true;
    } catch (e) {
      $("status").textContent = T("記録を保存できません") + ": " + e.message;
      return false;
    }
  }
  function dailyResults() {
    return localStorage.getItem(STORE + "DailyResults") || "";
  }
  function recordNames() {
    const list = localStorage.getItem(STORE + "Records");
    return list ? list.split("\n").filter(Boolean) : [];
  }
  function saveRecord() {
    if (!recordName) return;
    const names = recordNames();
    if (!names.includes(recordName)) {
      names.push(recordName);
      storeItem("Records", names.join("\n"));
    }
    storeItem("Record/" + recordName, recordText);
  }
  // Keeps the records the desktop would keep after the same table and daily results.
  function pruneRecords() {
    const names = recordNames();
    const table = localStorage.getItem(STORE + "HighScores") || "";
    const drop = new Set(withText(names.join("\n"), (n) => withText(table, (t) => withText(dailyResults(),
      (d) => text("records_to_drop", n, t, d)))).split("\n").filter(Boolean));
    for (const n of drop) localStorage.removeItem(STORE + "Record/" + n);
    storeItem("Records", names.filter((n) => !drop.has(n)).join("\n"));
  }

  // --- Layout: the window's places at 1x, every one times a whole zoom ---

  function layoutFor(x, y) {
    return JSON.parse(text("layout", x, y));
  }
  // inset: the border of the box el is placed in, which its places are measured from.
  function place(el, r, z, inset = 0) {
    el.style.left = r[0] * z - inset + "px";
    el.style.top = r[1] * z - inset + "px";
    el.style.width = r[2] * z + "px";
    el.style.height = r[3] * z + "px";
  }
  function effectiveZoom() {
    if (zoom > 0) return zoom;
    const l = layoutFor(wellSize.x, wellSize.y);
    const touchHeight = $("touch").hidden ? 0 : $("touch").offsetHeight;
    const spare = window.innerHeight - $("menubar").offsetHeight - touchHeight - 28;
    const fit = Math.min(Math.floor(window.innerWidth / l.clientWidth), Math.floor(spare / l.clientHeight));
    return Math.max(1, fit);
  }
  function placeControls() {
    const z = effectiveZoom();
    const l = layoutFor(wellSize.x, wellSize.y);
    const client = $("client");
    client.style.width = l.clientWidth * z + "px";
    client.style.height = l.clientHeight * z + "px";
    client.style.border = `${z}px inset #d4d0c8`;
    client.style.boxSizing = "content-box";
    client.style.margin = "0";
    place(well, l.well, z);
    place(preview, l.preview, z);
    const panel = $("panel");
    place(panel, l.panel, z);
    panel.style.border = `${z}px groove #f0f0f0`;
    // The window's fonts: plain labels and bold counters.
    panel.querySelectorAll(".label").forEach((el, i) => {
      place(el, l.labels[i], z, z);
      el.style.fontSize = l.labelFont * z + "px";
    });
    counterBoxes().forEach((el, i) => {
      place(el, l.counters[i], z, z);
      el.style.fontSize = l.counterFont * z + "px";
    });
    client.dataset.zoom = z;
  }

  // --- Tiles and sound ---

  function loadImage(src) {
    // The page's head started the stored design's sheet before the scripts: a second Image of
    // the same address would fetch it again.
    const early = window.tumbixTiles;
    const img = early && early.getAttribute("src") === src ? early : new Image();
    return new Promise((resolve, reject) => {
      const failed = () => reject(new Error("cannot load " + src));
      if (img === early && img.complete) {
        if (img.naturalWidth > 0) resolve(img);
        else failed();
        return;
      }
      img.onload = () => resolve(img);
      img.onerror = failed;
      if (img !== early) img.src = src;
    });
  }
  const designLoads = {};
  function fetchDesign(sheet) {
    designLoads[sheet] ??= loadImage(sheet);
    return designLoads[sheet];
  }
  // The tiles of the design the options choose.
  async function loadDesign() {
    const sheet = text("tile_sheet");
    if (sheet === design) return;
    tiles = await fetchDesign(sheet);
    design = sheet;
  }


  // Web Audio, silent until the player's first key or touch as browsers require; the sounds
  // load then.
  const sound = {
    context: null, buffers: {}, lengths: {},
    prepare() {
      if (this.context || !window.AudioContext) return;
      this.context = new AudioContext();
      for (const name of ["Tum1", "Tum2", "Tum3", "BeepWarning", "BeepInformation"]) {
        fetch("sounds/" + name + ".wav")
          .then((r) => r.arrayBuffer())
          .then((bytes) => this.context.decodeAudioData(bytes))
          .then((buffer) => {
            this.buffers[name] = buffer;
            this.lengths[name] = Math.round(buffer.duration * 1000);
            if (Object.keys(this.buffers).length === 5) document.body.dataset.sound = "ready";
          })
          .catch(() => {});
      }
    },
    play(name) {
      const buffer = this.buffers[name];
      if (!this.context || !buffer) return 0;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.context.destination);
      source.start();
      return this.lengths[name];
    },
  };

  // --- Options: the settings record's table, kept under its section and key names ---

  let options = [];
  function settingValue(field) {
    const o = options.find((x) => x.field === field);
    return o ? o.value : undefined;
  }
  function loadOptions() {
    for (const o of JSON.parse(text("options"))) {
      const stored = localStorage.getItem(STORE + o.section + "/" + o.key);
      if (stored !== null) withText(o.field, (f) => withText(stored, (v) => call("set_option", f, v)));
    }
    options = JSON.parse(text("options"));
  }
  function saveOption(o, value) {
    const stored = o.type === "boolean" ? (value ? "1" : "0") : String(value);
    if (withText(o.field, (f) => withText(stored, (v) => call("set_option", f, v)))) {
      storeItem(o.section + "/" + o.key, stored);
    }
  }

  // The settings panel: the window's dialog pages, each a group of rows in the dialog's order,
  // with the labels, ranges, steps and choices the game's option table gives.
  function settingsRow(row) {
    const label = document.createElement("label");
    label.className = "row";
    const name = document.createElement("span");
    name.className = "name";
    let input, unit = null;
    if (!row.field) {
      // A key whose action is fixed: shown with its one action, as the window shows it.
      name.textContent = TC(row.key);
      input = document.createElement("select");
      input.add(new Option(TC(row.action), String(row.actionCode)));
      input.disabled = true;
    } else {
      const o = options.find((x) => x.field === row.field);
      name.textContent = TC(o.label);
      if (o.type === "boolean") {
        input = document.createElement("input");
        input.type = "checkbox";
        input.checked = o.value;
      } else if (o.choices && o.choices.length > 0) {
        input = document.createElement("select");
        o.choices.forEach((c, i) => input.add(new Option(TC(c), String(i))));
        // A value with no item (a hand-edited one) shows no choice and is kept.
        input.selectedIndex = o.value >= 0 && o.value < o.choices.length ? o.value : -1;
      } else if (o.type === "integer") {
        input = document.createElement("input");
        input.type = "number";
        input.min = o.smallest;
        input.max = o.largest;
        input.step = o.step;
        input.value = o.value;
      } else {
        // The sound names: only the built-in sounds exist in a browser.
        input = document.createElement("input");
        input.value = o.value;
        input.readOnly = true;
      }
      input.dataset.field = o.field;
      if (o.unit && o.unit.source) {
        unit = document.createElement("span");
        unit.className = "unit";
        unit.textContent = TC(o.unit);
      }
    }
    input.setAttribute("aria-label", name.textContent);
    label.append(name, input);
    if (unit) label.append(unit);
    return label;
  }
  function showSettings() {
    const fields = $("settings-fields");
    fields.textContent = "";
    for (const p of JSON.parse(text("option_pages"))) {
      const group = document.createElement("fieldset");
      group.dataset.page = p.name;
      const legend = document.createElement("legend");
      legend.textContent = TC(p.title);
      group.append(legend);
      let caption = "";
      for (const row of p.rows) {
        const o = row.field && options.find((x) => x.field === row.field);
        // Options that share a panel in the window share a caption here.
        if (o && o.group.source && o.group.source !== caption) {
          const h = document.createElement("p");
          h.className = "caption";
          h.textContent = TC(o.group);
          group.append(h);
        }
        caption = (o && o.group.source) || "";
        group.append(settingsRow(row));
      }
      fields.append(group);
    }
    openModal($("settings"), (result) => {
      if (result === "ok") {
        for (const input of fields.querySelectorAll("[data-field]")) {
          const o = options.find((x) => x.field === input.dataset.field);
          if (o.type === "text" || (input.tagName === "SELECT" && input.selectedIndex < 0)) continue;
          let value = o.type === "boolean" ? input.checked : Math.trunc(Number(input.value));
          if (o.type === "integer" && input.type === "number") {
            // What cannot be read keeps the option; what lies outside the range is brought in.
            if (input.value.trim() === "" || !Number.isFinite(value)) continue;
            value = Math.max(Number(input.min), Math.min(Number(input.max), value));
          }
          saveOption(o, value);
        }
        options = JSON.parse(text("options"));
      }
      // The board is reset after the settings, whichever way they were left.
      loadDesign().then(() => call("reset_board"));
      updateTouchKeys();
    });
  }

  // The page's dialogs are modal for the game: commands wait for them as for a step.
  function openModal(dialog, onClose) {
    call("begin_modal");
    modal = dialog;
    dialog.returnValue = "";
    dialog.addEventListener("close", function closed() {
      dialog.removeEventListener("close", closed);
      modal = null;
      onClose && onClose(dialog.returnValue);
      arm(call("end_modal", ...now()));
    });
    dialog.showModal();
  }

  // --- The high-score table, replays and records ---

  function showHighScores(marked) {
    if (marked === null && markedRank !== null) marked = markedRank;
    markedRank = null;
    const day = markedDay;
    markedDay = null;
    showDaily(day);
    showTab(day ? "daily-panel" : "score-panel");
    const stored = localStorage.getItem(STORE + "HighScores") || "";
    const tableOf = (verified) => JSON.parse(withText(stored, (t) => text("high_score_table", t, verified)));
    const records = tableOf(0).rows.map((row) => localStorage.getItem(STORE + "Record/" + row.record));
    let verified = 0;
    records.forEach((record, i) => {
      if (record !== null && withText(record, (r) => withText(stored, (t) =>
        call("record_verified", r, t, i))) === 1) verified |= 1 << i;
    });
    const shown = tableOf(verified);
    const words = new Set(shown.words);
    const table = $("score-table");
    table.tHead.innerHTML = "";
    const head = table.tHead.insertRow();
    for (const h of [...shown.headers, ""]) {
      const th = document.createElement("th");
      th.textContent = T(h);
      head.append(th);
    }
    const body = table.tBodies[0];
    body.innerHTML = "";
    for (let i = 0; i < shown.size; i++) {
      const tr = body.insertRow();
      const row = shown.rows[i];
      if (!row) {
        tr.insertCell().textContent = i + 1;
        for (let c = 0; c < shown.headers.length; c++) tr.insertCell();
        continue;
      }
      if (i === marked) tr.className = "marked";
      row.cells.forEach((cell, c) => {
        tr.insertCell().textContent = words.has(c) ? T(cell) : cell;
      });
      const actions = tr.insertCell();
      const record = records[i];
      if (record === null) continue;
      actions.append(replayButton(row.record, record), " ", saveLink(row.record, record));
    }
    openModal($("scores"));
  }
  function replayButton(name, record) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = T("再生");
    b.onclick = () => {
      $("scores").close();
      startReplay(name, record, Number($("open-speed").value));
    };
    return b;
  }
  // The record as a file: what is offered when a link would be too long.
  function saveLink(name, record) {
    const a = document.createElement("a");
    a.textContent = T("保存");
    a.download = name;
    a.href = URL.createObjectURL(new Blob([record], { type: "text/plain" }));
    a.dataset.download = name;
    return a;
  }
  function showTab(panel) {
    for (const tab of document.querySelectorAll("#scores [role=tab]")) {
      const chosen = tab.dataset.panel === panel;
      tab.setAttribute("aria-selected", String(chosen));
      $(tab.dataset.panel).hidden = !chosen;
    }
  }
  for (const tab of document.querySelectorAll("#scores [role=tab]")) {
    tab.addEventListener("click", () => showTab(tab.dataset.panel));
  }

  // The daily view: each day played, the newest first, with its result (the first daily game
  // of the day), the best of the practice games after it, and the streak of days.
  function showDaily(marked) {
    const view = JSON.parse(withText(dailyResults(), (d) => text("daily_view", d, Date.now())));
    $("daily-note").textContent = "";
    const streak = $("daily-streak");
    streak.textContent = T1("連続 %1 日", view.streak);
    streak.dataset.streak = view.streak;
    const table = $("daily-table");
    table.tHead.innerHTML = "";
    const head = table.tHead.insertRow();
    for (const h of ["日付", "得点", "最長連鎖", "練習の最高", "練習", ""]) {
      const th = document.createElement("th");
      th.textContent = h && T(h);
      head.append(th);
    }
    const body = table.tBodies[0];
    body.innerHTML = "";
    for (const day of view.days) {
      const tr = body.insertRow();
      tr.dataset.date = day.date;
      if (day.date === marked) tr.className = "marked";
      const r = day.result, best = day.best;
      for (const cell of [day.date, r ? r.score : "", r ? r.chain : "", best ? best.score : "", day.practices]) {
        tr.insertCell().textContent = cell;
      }
      const actions = tr.insertCell();
      const record = r && r.record && localStorage.getItem(STORE + "Record/" + r.record);
      if (!record) continue;
      const copy = (label, withResult) => {
        const b = document.createElement("button");
        b.type = "button";
        b.textContent = T(label);
        b.dataset.copy = withResult ? "result" : "link";
        const resultOf = withResult && ((link) => [T1("Tumbix 今日のゲーム %1", day.date),
          T("得点") + " " + r.score + "  " + T("最長連鎖") + " " + r.chain, link].join("\n"));
        b.onclick = () => copyShared(b, record, resultOf, $("daily-note"));
        return b;
      };
      actions.append(replayButton(r.record, record), " ", copy("リンクをコピー", false), " ",
        copy("結果をコピー", true), " ", saveLink(r.record, record));
    }
  }
  function startReplay(name, record, speed) {
    const wake = withText(record, (r) => call("start_replay", r, speed, ...now()));
    if (Number.isNaN(wake)) {
      $("status").textContent = T("記録を再生できません") + ` ${name}: ` + text("error");
      return;
    }
    $("status").textContent = T("再生中") + ": " + name;
    delete $("status").dataset.replay;
    shownRecord = record;
    $("copy-link").hidden = false;
    updateMenu();
    arm(wake);
  }

  // --- Games shared as links: ADDRESS#r= and the record raw-deflated, in base64url ---

  let shownRecord = null;  // the record of the replay shown last, which Copy link shares
  const LINK_MARK = "#r=";
  async function piped(bytes, stream) {
    return new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer());
  }
  function base64Url(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000) {
      binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    }
    return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  }
  // The record a link's fragment carries; throws with the reason, as the desktop words it.
  async function recordOfLink(fragment) {
    const payload = fragment.slice(LINK_MARK.length);
    if (!payload) throw new Error("the link's record is empty");
    if (!/^[A-Za-z0-9_-]*$/.test(payload) || payload.length % 4 === 1) {
      throw new Error("the link's record is damaged (not base64url)");
    }
    const binary = atob(payload.replace(/-/g, "+").replace(/_/g, "/"));
    const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    let bytes;
    try {
      bytes = await piped(packed, new DecompressionStream("deflate-raw"));
    } catch (e) {
      throw new Error("the link's record is damaged (it does not unpack)");
    }
    if (bytes.length > limits.maxRecordBytes) throw new Error("the link holds a record larger than any game record");
    return new TextDecoder().decode(bytes);
  }
  async function linkOf(record) {
    const address = location.href.split("#")[0];
    const packed = await piped(new TextEncoder().encode(record), new CompressionStream("deflate-raw"));
    const link = address + LINK_MARK + base64Url(packed);
    if (link.length > limits.maxLinkChars) {
      throw new Error(`the link would be ${link.length} characters, more than the ${limits.maxLinkChars} ` +
        "a browser or a chat carries safely");
    }
    return link;
  }
  // A link opened, or followed into an open page: the record is checked as `tumbix-sim
  // --verify` checks it, and only a record that replays to the end it states is played.
  async function openLink() {
    if (!location.hash.startsWith(LINK_MARK)) return;
    const name = location.href.split("#")[0] + LINK_MARK + "...";
    const refuse = (why) => {
      $("status").textContent = T("記録を再生できません") + ` ${name}: ` + why;
      $("status").dataset.refused = why;
    };
    delete $("status").dataset.refused;
    let record;
    try {
      record = await recordOfLink(location.hash);
    } catch (e) {
      refuse(e.message);
      return;
    }
    const verdict = withText(record, (r) => text("verify", r));
    const status = verdict.slice(0, verdict.indexOf(" "));
    if (status !== "0") {
      refuse(verdict.slice(status.length + 1));
      return;
    }
    if (modal) modal.close();
    // After the dialog's end has reached the game; a game under way is not thrown away for a
    // link: startReplay says so.
    setTimeout(() => startReplay(name, record, 1), 0);
  }
  window.addEventListener("hashchange", () => { openLink(); });
  // Copy link, or Copy result when resultOf makes the text around the link: the button keeps
  // what it put on the clipboard, and `note` says what came of it (a link too long is refused
  // there with the reason, beside the record's Save).
  async function copyShared(button, record, resultOf, note = $("status")) {
    try {
      const link = await linkOf(record);
      button.dataset.link = link;
      const copied = resultOf ? resultOf(link) : link;
      if (resultOf) button.dataset.result = copied;
      await navigator.clipboard.writeText(copied);
      note.textContent = T(resultOf ? "結果をコピーしました" : "リンクをコピーしました");
    } catch (e) {
      note.textContent = T("リンクをコピーできません") + ": " + e.message;
    }
  }
  $("copy-link").onclick = () => copyShared($("copy-link"), shownRecord, null);
  $("open-record").addEventListener("change", async (e) => {
    const file = e.target.files[0];
    e.target.value = "";
    if (!file) return;
    // Larger files are not records the program wrote, as on the desktop.
    if (file.size > limits.maxRecordBytes) {
      $("status").textContent = T("記録を再生できません") + ` ${file.name}`;
      return;
    }
    const record = await file.text();
    $("scores").close();
    setTimeout(() => startReplay(file.name, record, Number($("open-speed").value)), 0);
  });
  $("scores-close").onclick = () => $("scores").close();

  async function showHelp() {
    if (!$("help-text").textContent) {
      try {
        const help = await fetch(english ? "Tumbix.en.txt" : "Tumbix.txt");
        if (!help.ok) return;
        $("help-text").textContent = await help.text();
      } catch (e) {
        return;
      }
    }
    openModal($("help"));
  }
  $("help-close").onclick = () => $("help").close();

  // The dialogs of the page's own, by the name their menu items give.
  const DIALOGS = { scores: () => showHighScores(null), settings: () => showSettings(), help: showHelp };

  // --- The menu ---

  function labelOf(el) {
    const t = T(el.dataset.text);
    const mnemonic = el.dataset.mnemonic ? `(${el.dataset.mnemonic})` : "";
    return t + mnemonic + (el.dataset.dots ? "..." : "");
  }
  function buildMenu() {
    for (const el of document.querySelectorAll("[data-text]")) {
      if (el.closest(".menu") || el.closest(".submenu-title")) continue;
      el.textContent = T(el.dataset.text);
    }
    for (const el of document.querySelectorAll("[data-label]")) {
      el.setAttribute("aria-label", T(el.dataset.label));
    }
    for (const el of document.querySelectorAll(".menu-title, .submenu-title")) el.textContent = labelOf(el);
    for (const el of document.querySelectorAll(".menu [data-command]")) {
      const name = document.createElement("span");
      name.textContent = labelOf(el);
      const key = document.createElement("span");
      key.textContent = el.dataset.shortcut || "";
      el.append(name, key);
      el.addEventListener("click", () => command(Number(el.dataset.command)));
    }
    for (const option of $("open-speed").options) option.textContent = T1("%1倍", option.value);
    for (const z of ZOOMS) {
      const b = document.createElement("button");
      b.type = "button";
      b.setAttribute("role", "menuitemradio");
      b.dataset.zoom = z;
      const name = document.createElement("span");
      name.textContent = z === 0 ? T("自動") : T1("%1倍", z);
      const key = document.createElement("span");
      key.textContent = z === 0 ? "" : `Ctrl+${z}`;
      b.append(name, key);
      b.addEventListener("click", () => setZoom(z));
      $("zoom-items").append(b);
    }
    // With the translations built in, the settings menu switches between Japanese and English.
    if (Object.keys(TEXTS).length > 0) {
      const b = document.createElement("button");
      b.type = "button";
      b.setAttribute("role", "menuitem");
      // Each language is named in its own.
      b.textContent = english ? "日本語" : "English";
      b.lang = english ? "ja" : "en";
      b.addEventListener("click", () => {
        storeItem("Page/Language", english ? "ja" : "en");
        const url = new URL(location.href);
        url.searchParams.delete("lang");
        location.href = url.href;
      });
      $("zoom-items").after(document.createElement("hr"), b);
    }
    for (const menu of document.querySelectorAll(".menu")) {
      menu.querySelector(".menu-title").addEventListener("click", (e) => {
        const open = !menu.classList.contains("open");
        closeMenus();
        menu.classList.toggle("open", open);
        e.stopPropagation();
      });
    }
    document.addEventListener("click", (e) => {
      if (!e.target.closest(".menu")) closeMenus();
    });
  }
  function counterBoxes() {
    return $("panel").querySelectorAll(".counter");
  }
  function closeMenus() {
    for (const m of document.querySelectorAll(".menu.open")) m.classList.remove("open");
  }
  // Greys what the game does not offer now.
  function updateMenu() {
    for (const el of document.querySelectorAll("[data-command]")) {
      el.disabled = !M || !call("menu_offered", Number(el.dataset.command));
    }
    for (const b of document.querySelectorAll("#zoom-items button")) {
      b.setAttribute("aria-checked", String(Number(b.dataset.zoom) === zoom));
    }
  }
  function setZoom(z) {
    zoom = z;
    storeItem("Page/Zoom", String(z));
    closeMenus();
    placeControls();
    updateMenu();
  }

  // --- Keys, the pad, touch, focus ---

  // KeyboardEvent.code to the virtual-key codes the game knows.
  function virtualKey(code) {
    let m;
    if ((m = /^Key([A-Z])$/.exec(code))) return m[1].charCodeAt(0);
    if ((m = /^Digit([0-9])$/.exec(code))) return 48 + Number(m[1]);
    if ((m = /^Numpad([0-9])$/.exec(code))) return 96 + Number(m[1]);
    if ((m = /^F([0-9]+)$/.exec(code))) return 111 + Number(m[1]);
    return {
      ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Space: 32, Escape: 27,
      Enter: 13, NumpadEnter: 13, Tab: 9, Backspace: 8, ShiftLeft: 16, ShiftRight: 16,
      ControlLeft: 17, ControlRight: 17, AltLeft: 18, AltRight: 18, Insert: 45, Delete: 46,
      Home: 36, End: 35, PageUp: 33, PageDown: 34, NumpadMultiply: 106, NumpadAdd: 107,
      NumpadSubtract: 109, NumpadDecimal: 110, NumpadDivide: 111,
    }[code] || 0;
  }
  // The menu item whose shortcut the key is: "G" for KeyG, "F1" for F1.
  function shortcutItem(code) {
    const key = code.replace(/^Key/, "");
    return document.querySelector(`.menu [data-shortcut="${key}"]`);
  }

  function firstInput() {
    sound.prepare();
  }
  document.addEventListener("keydown", (e) => {
    firstInput();
    if ($("notice").open) {
      // The drop key that ended the game must not close the notice before it is seen.
      if (performance.now() - noticeOpenedAt < limits.noticeKeyGuardMs) e.preventDefault();
      return;
    }
    if (modal && modal.open) return;
    if (e.ctrlKey && /^Digit[1-6]$/.test(e.code)) {
      e.preventDefault();
      setZoom(Number(e.code.slice(5)));
      return;
    }
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    const item = shortcutItem(e.code);
    if (item) {
      e.preventDefault();
      if (!e.repeat) command(Number(item.dataset.command));
      return;
    }
    const vk = virtualKey(e.code);
    if (!vk) return;
    if ([32, 37, 38, 39, 40].includes(vk)) e.preventDefault();
    arm(call("key", vk, ...now()));
  });
  $("notice-ok").addEventListener("click", () => $("notice").close());
  $("notice").addEventListener("cancel", (e) => {
    if (performance.now() - noticeOpenedAt < limits.noticeKeyGuardMs) e.preventDefault();
  });
  $("notice").addEventListener("close", () => {
    noticeOpenedAt = -1;
    if (replayEnding) {
      replayEnding = false;
      leaveReplay(true);
      return;
    }
    arm(call("notice_closed", ...now()));
  });

  // Hidden or unfocused, the page is deactivated as the window is.
  let active = document.hasFocus() && !document.hidden;
  function setActive(value) {
    if (value === active || !M) return;
    active = value;
    arm(call("activate", value ? 1 : 0, ...now()));
  }
  document.addEventListener("visibilitychange", () => setActive(!document.hidden && document.hasFocus()));
  window.addEventListener("blur", () => setActive(false));
  window.addEventListener("focus", () => setActive(!document.hidden));

  // The pad is polled only while one is connected.
  let padTimer = 0;
  function pollPad() {
    const pad = [...navigator.getGamepads()].find(Boolean);
    if (!pad) return;
    let buttons = 0;
    pad.buttons.slice(0, 4).forEach((b, i) => { if (b.pressed) buttons |= 1 << i; });
    // The pad's -1 to 1 over the game's axis range.
    const axis = (v) => Math.max(0, Math.min(limits.padAxisMax, Math.round(((v + 1) / 2) * limits.padAxisMax)));
    arm(call("joy", buttons, axis(pad.axes[0] || 0), axis(pad.axes[1] || 0), ...now()));
  }
  window.addEventListener("gamepadconnected", () => {
    firstInput();
    if (!padTimer) padTimer = setInterval(pollPad, 50);
  });
  window.addEventListener("gamepaddisconnected", () => {
    if (![...navigator.getGamepads()].some(Boolean)) {
      clearInterval(padTimer);
      padTimer = 0;
    }
  });

  // Touch buttons send the key the player's options give each action: the first key, in the
  // option table's order, set to it (the sideways moves are fixed keys). By action code: drop
  // one 0, drop all 1, rotate up 2, rotate down 3, left 5, right 6.
  const touchVk = {};
  function updateTouchKeys() {
    const keys = [];
    for (const p of JSON.parse(text("option_pages"))) {
      for (const row of p.rows) {
        if (!row.field) keys.push({ vk: row.virtualKey, action: row.actionCode });
      }
    }
    for (const o of options) {
      if (o.virtualKey) keys.push({ vk: o.virtualKey, action: o.value });
    }
    const keyOf = (action) => (keys.find((k) => k.action === action) || { vk: 0 }).vk;
    touchVk.left = keyOf(5);
    touchVk.right = keyOf(6);
    touchVk.rotate = keyOf(2) || keyOf(3);
    touchVk.drop = keyOf(1) || keyOf(0);
    for (const b of document.querySelectorAll("#touch [data-touch]:not([data-command])")) {
      const what = b.dataset.touch;
      b.disabled = what in touchVk && !touchVk[what];
    }
  }
  for (const b of document.querySelectorAll("#touch [data-touch]")) {
    b.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      firstInput();
      const what = b.dataset.touch;
      if (b.dataset.command) command(Number(b.dataset.command));
      else if (touchVk[what]) arm(call("key", touchVk[what], ...now()));
    });
  }
  document.addEventListener("pointerdown", firstInput);

  window.addEventListener("resize", () => placeControls());

  // Leaving the page ends the game as closing the window does; a page the browser brings back
  // from its cache starts afresh.
  let closed = false;
  window.addEventListener("pagehide", () => {
    if (!M || closed) return;
    closed = true;
    call("close");
    clearTimeout(resumeTimer);
    clearInterval(tickTimer);
    clearInterval(padTimer);
  });
  window.addEventListener("pageshow", (e) => {
    if (e.persisted && closed) location.reload();
  });

  // --- Start-up ---

  async function start() {
    buildMenu();
    const touch = params.get("touch");
    $("touch").hidden = touch === "0" || (touch !== "1" && !matchMedia("(pointer: coarse)").matches);
    zoom = Number(localStorage.getItem(STORE + "Page/Zoom") || 0) || 0;
    if (!ZOOMS.includes(zoom)) zoom = 0;
    tileSize = layoutFor(wellSize.x, wellSize.y).tile;
    call("init", ...now());
    limits = JSON.parse(text("limits"));
    loadOptions();
    await loadDesign();
    call("reset_board");
    page.showState(text("state_name"), false);
    updateTouchKeys();
    updateMenu();
    document.body.dataset.ready = "1";
    // From the start of the page's load to the first drawn well.
    window.tumbixFirstFrameMs = performance.now();
    await openLink();
  }

  window.Module = {
    page,
    onRuntimeInitialized() {
      M = window.Module;
      start().catch((e) => {
        $("status").textContent = String(e);
        console.error(e);
      });
    },
  };
  const script = document.createElement("script");
  script.src = "tumbix.js";
  document.body.append(script);
})();
