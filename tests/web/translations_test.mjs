// The page's texts from the translations: finished translations only, entities decoded, the
// menu's mnemonics and dots stripped for the page's lookup, the first file's text kept; and the
// page's own texts as the site's build finds them, to check each has its English.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {
  markedTexts, pageTextProblems, pageTexts, readContextTranslations, readTranslations,
} from "../../web/translations.mjs";

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "tumbix-translations-"));
try {
  const message = (source, translation) => `<message><location filename="x.cpp" line="1"/>
<source>${source}</source>${translation}</message>`;
  fs.writeFileSync(path.join(folder, "a_en.ts"), `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="en" sourcelanguage="ja"><context><name>Menu</name>
${message("開始(&amp;G)", "<translation>&amp;Start</translation>")}
${message("設定(&amp;S)...", "<translation>&amp;Settings...</translation>")}
${message("中止(&amp;S)", '<translation type="unfinished">Stop</translation>')}
${message("一時停止", '<translation type="obsolete">Pause</translation>')}
${message("得点", "<translation>Score &lt;&#x41;&gt;</translation>")}
${message("連鎖", "<translation>  </translation>")}
</context></TS>`);
  fs.writeFileSync(path.join(folder, "b_en.ts"), `<TS><context>
${message("得点", "<translation>Points</translation>")}
${message("消し", "<translation>Cleared</translation>")}
</context></TS>`);
  fs.writeFileSync(path.join(folder, "notes.txt"), "<message><source>総数</source><translation>x</translation></message>");

  assert.deepEqual(readTranslations(folder), {
    "開始(&G)": "&Start",
    "開始": "Start",
    "設定(&S)...": "&Settings...",
    "設定": "Settings",
    "得点": "Score <A>",
    "消し": "Cleared",
  });
  assert.deepEqual(readTranslations(path.join(folder, "missing")), {});
  console.log("ok   the translations are read for the page");

  // One source in two contexts keeps each context's translation; a context without a name
  // gives no context's entries.
  fs.writeFileSync(path.join(folder, "c_en.ts"), `<TS><context><name>tumbix::SettingsDialog</name>
${message("消し", "<translation>Erase</translation>")}
${message("縦", '<translation type="unfinished">H</translation>')}
</context><context><name>tumbix::HighScoreDialog</name>
${message("消し", "<translation>Lines</translation>")}
</context></TS>`);
  assert.deepEqual(readContextTranslations(folder), {
    "Menu\u0004開始(&G)": "&Start",
    "Menu\u0004設定(&S)...": "&Settings...",
    "Menu\u0004得点": "Score <A>",
    "tumbix::SettingsDialog\u0004消し": "Erase",
    "tumbix::HighScoreDialog\u0004消し": "Lines",
  });
  assert.deepEqual(readContextTranslations(path.join(folder, "missing")), {});
  console.log("ok   a text is read under each context with that context's translation");

  // Every Japanese string of the page's scripts, whichever quotes it has, and the texts and
  // labels its markup names; not the language switch's own name, not what is no text of its.
  const page = path.join(folder, "page");
  fs.mkdirSync(page);
  fs.writeFileSync(path.join(page, "game.js"), [
    'const a = T("再生中") + ": " + name;',
    "const b = ['保存', \"x\", `${n}倍`];",
    'const c = "say \\"閉じる\\"";',
    'b.textContent = english ? "日本語" : "English";  // 無視',
    'const d = T("再生中");',
  ].join("\n"));
  fs.writeFileSync(path.join(page, "index.html"),
    '<button data-text="開始" data-mnemonic="G"></button><b data-label="左">◀</b><p>OK</p>');
  fs.writeFileSync(path.join(page, "style.css"), '.x::after { content: "速さ"; }');
  assert.deepEqual(pageTexts(page), ["再生中", "保存", "${n}倍", 'say \\"閉じる\\"', "開始", "左"]);
  fs.writeFileSync(path.join(folder, "texts.h"), `inline constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("tumbix::Page", "開始"),
    QT_TRANSLATE_NOOP("tumbix::Page",
                      "左"),
    QT_TR_NOOP("右"),
};`);
  assert.deepEqual(markedTexts(path.join(folder, "texts.h")), ["開始", "左"]);
  console.log("ok   the page's own texts are found for the site's check");

  // The site's build stops on a text of the page that is not listed or has no English.
  const list = path.join(folder, "texts.h");
  const english = { "再生中": "Replaying", "保存": "Save", "開始": "Start", "左": "Left" };
  const cases = [
    [["再生中", "保存", "開始", "左"], english, []],
    [["再生中", "開始", "左"], english, [`the page's text "保存" is not in ${list}`]],
    [["再生中", "保存", "開始", "左", "右"], english, [`the page's text "右" has no English`]],
    [["再生中", "保存", "開始", "左"], { ...english, "保存": undefined },
      [`the page's text "保存" has no English`]],
  ];
  fs.writeFileSync(path.join(page, "game.js"), 'const a = T("再生中") + T("保存");');
  for (const [listed, texts, problems] of cases) {
    fs.writeFileSync(list, listed.map((t) => `QT_TRANSLATE_NOOP("tumbix::Page", "${t}"),`).join("\n"));
    const known = Object.fromEntries(Object.entries(texts).filter(([, en]) => en !== undefined));
    assert.deepEqual(pageTextProblems(page, list, known), problems, listed.join(" "));
  }
  console.log("ok   the site's build names each page text it cannot show in English");
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
