// The page's language: English in a browser that asks for English first, as
// the desktop speaks English on a system that does, and German otherwise; its
// captions, the names a screen reader reads, its lang, its access letters and
// its error text, all from the program's catalogue.
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const sichtbar = (s, sel) => s.$eval(sel, (e) => !e.hidden && e.getBoundingClientRect().width > 0);
const text = (s, sel) => s.$eval(sel, (e) => e.textContent);
async function alt(seite, buchstabe) {
  await seite.keyboard.down("Alt");
  await seite.keyboard.press("Key" + buchstabe);
  await seite.keyboard.up("Alt");
}
// The accessible name of the one element of that role with that name, as the browser's tree has it.
const benannt = async (s, rolle, name) => (await s.$$(`aria/${name}[role="${rolle}"]`)).length;

test("the page in a British English browser", async (t) => {
  const { browser, ende } = await starten({ sprachen: "en-GB,en" });
  const { seite, fehler } = await oeffnen(browser, SEITE);
  t.after(ende);

  await t.test("the title window: lang, captions, names, letters", async () => {
    assert.deepEqual(await seite.evaluate(() => navigator.languages), ["en-GB", "en"]);
    assert.equal(await seite.$eval("html", (e) => e.lang), "en-GB");
    assert.equal(await text(seite, "#Panel2"), "Start");
    assert.equal(await text(seite, "#Panel1"), "End");
    assert.equal(await text(seite, "#Label1"), "Dirizodivi Kwiekreigen");
    assert.equal(await seite.$eval("#Image1", (e) => e.alt), "Title picture");
    assert.equal(await text(seite, "#titelbild_beschreibung"), "A flock of large dark birds flies low over glittering water towards the setting sun");
    assert.equal(await seite.$eval("#Panel2", (e) => e.getAttribute("aria-keyshortcuts")), "Alt+S Enter");
    assert.equal(await seite.$eval("#Panel1", (e) => [e.getAttribute("aria-keyshortcuts"), e.querySelector("u").textContent].join()), "Alt+E,E");
    assert.equal(await benannt(seite, "button", "End"), 1);
    assert.equal(await benannt(seite, "image", "Title picture"), 1);
  });

  await t.test("the simulation window: captions, names, letters", async () => {
    await seite.keyboard.press("Enter");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    const beschriftet = await seite.evaluate(() =>
      ["CheckBox1", "schwarmbox", "interaktion", "reflexionsbox"].map((id) => document.getElementById(id).nextElementSibling.textContent)
        .concat(["Label1s", "Label2s", "Label3s"].map((id) => document.getElementById(id).textContent)));
    assert.deepEqual(beschriftet, ["Draw net", "Swarm", "Interaction", "Reflection", "v- scale", "s- scale", "dt"]);
    const tafeln = await seite.$$eval("#knoepfe .tafel", (l) => l.map((e) => [e.textContent, e.querySelector("u")?.textContent, e.getAttribute("aria-keyshortcuts")]));
    assert.deepEqual(tafeln, [["Centre on swarm", "C", "Alt+C"], ["Generate swarm", "G", "Alt+G"], ["Draw swarm", "D", "Alt+D"],
      ["Stop", "S", "Alt+S"], ["Back", "B", "Alt+B"]]);
    for (const [rolle, name] of [["checkbox", "Draw net"], ["checkbox", "Reflection"], ["scrollbar", "v- scale"], ["image", "Swarm"],
      ["button", "Full window"], ["button", "Close"], ["button", "Centre on swarm"], ["button", "Back"]])
      assert.equal(await benannt(seite, rolle, name), 1, `${rolle} ${name}`);
    assert.equal(await text(seite, "#plot_beschreibung"), "Fifty birds as black arrows of their velocity over a grid of grey dots, with axes on request");
  });

  await t.test("the English access letters press their panels, the German ones nothing", async () => {
    await alt(seite, "Z"); // "Zurück"'s letter in German
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    await alt(seite, "B");
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    await alt(seite, "S");
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    const x0 = () => seite.evaluate(() => window.kwiek.modul._kw_welt(0));
    await alt(seite, "C");
    assert.notEqual(await x0(), -10);
    await alt(seite, "D");
    assert.equal(await x0(), -10);
  });

  await t.test("an error without words of its own, in English", async () => {
    await seite.click("#Panel2s"); // stopped: the next handler is the panel's, not the timer's
    await seite.evaluate(() => window.kwiek.modul._kw_fehler_ohne_text());
    await seite.click("#mittepanel");
    assert.ok(await sichtbar(seite, "#meldung"));
    assert.equal(await text(seite, "#meldung_text"), "schwarmmitte: unknown error");
    assert.equal(await text(seite, "#meldung_titel"), "Error");
    assert.equal(await text(seite, "#meldung_ok"), "OK");
    assert.equal(await benannt(seite, "alertdialog", "Error"), 1);
    await seite.keyboard.press("Escape");
    assert.equal(await sichtbar(seite, "#meldung"), false);
    await seite.click("#Panel2s");
  });

  await t.test("the end, in English", async () => {
    await alt(seite, "B");
    await alt(seite, "E");
    assert.ok(await sichtbar(seite, "#beendet"));
    assert.equal(await text(seite, "#beendet"), "The program has ended.");
    assert.equal(await seite.title(), "Der durudozuv Kwiekreigen v6.0 (ended)"); // a document's title reads without its leading blank
    assert.deepEqual(fehler, []);
  });
});

// The browser's first language decides, as the system's first does on the desktop.
for (const [sprachen, lang] of [["de-DE,de", "de"], ["en-US,de", "en-GB"], ["fr-FR,en", "de"], ["de-CH,en-GB", "de"], ["en", "en-GB"]])
  test(`a browser asking for ${sprachen}: the page speaks ${lang}`, async (t) => {
    const { browser, ende } = await starten({ sprachen });
    t.after(ende);
    const { seite, fehler } = await oeffnen(browser, SEITE);
    const englisch = lang !== "de";
    assert.equal(await seite.$eval("html", (e) => e.lang), lang);
    assert.equal(await text(seite, "#Panel1"), englisch ? "End" : "Ende");
    await seite.click("#Panel2");
    await seite.click("#Panel2s");
    assert.deepEqual(await seite.$eval("#Beenden", (e) => [e.textContent, e.getAttribute("aria-keyshortcuts")]),
      englisch ? ["Back", "Alt+B"] : ["Zurück", "Alt+Z"]);
    await seite.evaluate(() => window.kwiek.modul._kw_fehler_ohne_text());
    await seite.click("#zeichenpanel");
    assert.equal(await text(seite, "#meldung_text"), "zeichenpanelClick: " + (englisch ? "unknown error" : "unbekannter Fehler"));
    assert.deepEqual(fehler, []);
  });
