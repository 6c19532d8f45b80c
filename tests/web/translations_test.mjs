// The page's texts from the translations: finished translations only, entities decoded, the
// menu's mnemonics and dots stripped for the page's lookup, the first file's text kept.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { readContextTranslations, readTranslations } from "../../web/translations.mjs";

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
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
