// The page's texts from the translations: finished translations only, entities decoded, the
// menu's mnemonics and dots stripped for the page's lookup, the first file's text kept.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { readTranslations } from "../../web/translations.mjs";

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
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
