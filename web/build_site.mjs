// Assembles the browser edition's site: the page, the game module, the generated tiles and
// sounds, the help text, and the page's texts in English taken from the translations.
// usage: node build_site.mjs SITE PAGE_DIR MODULE_DIR GENERATED_DIR TRANSLATIONS_DIR
import fs from "node:fs";
import path from "node:path";

const [site, pageDir, moduleDir, generatedDir, translationsDir] = process.argv.slice(2);
if (!translationsDir) {
  console.error("usage: node build_site.mjs SITE PAGE_DIR MODULE_DIR GENERATED_DIR TRANSLATIONS_DIR");
  process.exit(2);
}

fs.rmSync(site, { recursive: true, force: true });
fs.mkdirSync(path.join(site, "tiles"), { recursive: true });
fs.mkdirSync(path.join(site, "sounds"), { recursive: true });
const copy = (from, to) => fs.copyFileSync(from, path.join(site, to));
for (const name of fs.readdirSync(pageDir)) copy(path.join(pageDir, name), name);
copy(path.join(moduleDir, "tumbix.js"), "tumbix.js");
copy(path.join(moduleDir, "tumbix.wasm"), "tumbix.wasm");
for (const name of fs.readdirSync(path.join(generatedDir, "tiles"))) {
  copy(path.join(generatedDir, "tiles", name), path.join("tiles", name));
}
for (const name of fs.readdirSync(path.join(generatedDir, "sounds"))) {
  if (name.endsWith(".wav")) copy(path.join(generatedDir, "sounds", name), path.join("sounds", name));
}
copy(path.join(path.dirname(translationsDir), "Tumbix.txt"), "Tumbix.txt");

// Qt Linguist files: each Japanese source text mapped to its finished English translation. The
// page shows the Japanese text wherever no translation exists.
const unescape = (s) => s
  .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
  .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
  .replace(/&amp;/g, "&");
// The menu's mnemonics and dots are the page's own: "開始(&G)" and "設定(&S)..." are looked up
// as "開始" and "設定".
const bare = (s) => s.replace(/\(&.\)/, "").replace(/&(.)/, "$1").replace(/\.\.\.$/, "").trim();
const texts = {};
if (fs.existsSync(translationsDir)) {
  for (const name of fs.readdirSync(translationsDir).filter((n) => n.endsWith(".ts")).sort()) {
    const xml = fs.readFileSync(path.join(translationsDir, name), "utf8");
    for (const [, body] of xml.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(body);
      const translation = /<translation(?![^>]*type="(?:unfinished|obsolete|vanished)")[^>]*>([\s\S]*?)<\/translation>/.exec(body);
      if (!source || !translation || !translation[1].trim()) continue;
      const ja = unescape(source[1]), en = unescape(translation[1]);
      texts[ja] ??= en;
      texts[bare(ja)] ??= bare(en);
    }
  }
}
fs.writeFileSync(path.join(site, "texts.js"),
  "// The page's English texts, taken from the translations at build time.\n" +
  "window.TUMBIX_TEXTS = " + JSON.stringify(texts, null, 0) + ";\n");
console.log(`site: ${site} (${Object.keys(texts).length} translated texts)`);
