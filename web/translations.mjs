// Reads the translations (Qt Linguist .ts files) for the page: each Japanese source text mapped
// to its finished English translation, also under its bare form without the menu's mnemonic
// and dots ("開始(&G)" as "開始", "設定(&S)..." as "設定"), which is how the page looks texts up.
// A text without a finished translation is left out: the page then shows the Japanese.
import fs from "node:fs";
import path from "node:path";

function unescapeXml(s) {
  return s
    .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&amp;/g, "&");
}

export function bareText(s) {
  return s.replace(/\(&.\)/, "").replace(/&(.)/, "$1").replace(/(\.\.\.|…)$/, "").trim();
}

// The first translation of a text wins, in the files' name order. No folder: no texts.
export function readTranslations(folder) {
  const texts = {};
  if (!fs.existsSync(folder)) return texts;
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith(".ts")).sort()) {
    const xml = fs.readFileSync(path.join(folder, name), "utf8");
    for (const [, body] of xml.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(body);
      const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(body);
      if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(translation[1])) {
        continue;
      }
      const ja = unescapeXml(source[1]);
      const en = unescapeXml(translation[2]);
      if (!en.trim()) continue;
      texts[ja] ??= en;
      texts[bareText(ja)] ??= bareText(en);
    }
  }
  return texts;
}

// Japanese in a text: kana, kanji, and the full-width forms.
const JAPANESE = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/;
// Each language is named in its own on the language switch: that one text is never translated.
const OWN_NAMES = new Set(["日本語"]);

// The page's texts of its own: every Japanese string in its scripts and every text and label
// its markup names (data-text, data-label), in their order, each once.
export function pageTexts(pageDir) {
  const found = new Set();
  for (const name of fs.readdirSync(pageDir).sort()) {
    const source = fs.readFileSync(path.join(pageDir, name), "utf8");
    if (name.endsWith(".js")) {
      for (const [, , s] of source.matchAll(/(["'`])((?:(?!\1)[^\\\n]|\\.)*)\1/g)) {
        if (JAPANESE.test(s)) found.add(s);
      }
    } else if (name.endsWith(".html")) {
      for (const [, s] of source.matchAll(/data-(?:text|label)="([^"]*)"/g)) found.add(s);
    }
  }
  return [...found].filter((s) => !OWN_NAMES.has(s));
}

// The texts marked for the translation tools in a C++ file.
export function markedTexts(file) {
  const source = fs.readFileSync(file, "utf8");
  return [...source.matchAll(/QT_TRANSLATE_NOOP\("[^"]*",\s*"((?:[^"\\]|\\.)*)"\)/g)]
    .map(([, s]) => s);
}

// What keeps the page from being shown in English: a text of the page's own that the list the
// translation tools read (listFile) leaves out, or a listed text without English in `texts`.
export function pageTextProblems(pageDir, listFile, texts) {
  const listed = new Set(markedTexts(listFile));
  return [
    ...pageTexts(pageDir).filter((t) => !listed.has(t))
      .map((t) => `the page's text "${t}" is not in ${listFile}`),
    ...[...listed].filter((t) => !(t in texts)).map((t) => `the page's text "${t}" has no English`),
  ];
}

// The finished translations of the messages in xml, source to translation, the first of a
// source kept.
function readMessages(xml) {
  const texts = {};
  for (const [, body] of xml.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(body);
    const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(body);
    if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(translation[1])) {
      continue;
    }
    const en = unescapeXml(translation[2]);
    if (en.trim()) texts[unescapeXml(source[1])] ??= en;
  }
  return texts;
}

// The same texts under their context as well, as "context\u0004source": one source text can
// have a translation of its own in each context (消し is a column title in one and a sound's
// name in the other), and a text that names its context is looked up there first.
export function readContextTranslations(folder) {
  const texts = {};
  if (!fs.existsSync(folder)) return texts;
  for (const name of fs.readdirSync(folder).filter((n) => n.endsWith(".ts")).sort()) {
    const xml = fs.readFileSync(path.join(folder, name), "utf8");
    for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
      const contextName = /<name>([\s\S]*?)<\/name>/.exec(context);
      if (!contextName) continue;
      for (const [ja, en] of Object.entries(readMessages(context))) {
        texts[unescapeXml(contextName[1]) + "\u0004" + ja] ??= en;
      }
    }
  }
  return texts;
}
