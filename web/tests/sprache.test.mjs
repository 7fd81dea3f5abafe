// The page's language: the first of the browser's languages the program
// speaks, as the desktop follows the system's, and German where it speaks none;
// its captions, the names a screen reader reads, its lang, its access letters
// and its error text, all from the program's catalogue, and every caption whole.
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
    for (const [rolle, name] of [["checkbox", "Draw net"], ["checkbox", "Reflection"], ["slider", "v- scale"], ["image", "Picture of the swarm"],
      ["button", "Full window"], ["button", "Close"], ["button", "Centre on swarm"], ["button", "Back"]])
      assert.equal(await benannt(seite, rolle, name), 1, `${rolle} ${name}`);
    // The first swarm flies apart within seconds of running: clustered or scattered by then.
    assert.match(await text(seite, "#plot_beschreibung"), new RegExp("^Fifty birds as black arrows of their velocity over a grid of grey dots, " +
      "with axes on request\\. Swarm (clustered|scattered), without axes, running\\. Window centre x 0, y 0, window width 20\\.$"));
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
    assert.equal(await seite.title(), "Der durudozuv Kwiekreigen v6.0: a swarm of birds (ended)"); // the page's title, in its language
    assert.deepEqual(fehler, []);
  });
});

// Every caption of both windows inside its box at the designed size, as the
// browser sets it in the page's fonts: a check box's caption beside its box, a
// scroll bar's label, a panel's caption inside its border and two bevels of
// 3 pixels, the title; and every glyph from the page's own fonts, none from a
// fallback (a fallback would show as a width that changes with it).
async function gemessen(seite) {
  return seite.evaluate(() => {
    const breite = (el) => { const r = document.createRange(); r.selectNodeContents(el); return r.getBoundingClientRect().width; };
    const mit = (text, schrift, ersatz) => {
      const c = new OffscreenCanvas(1, 1).getContext("2d");
      c.font = `${schrift}, ${ersatz}`;
      return c.measureText(text).width;
    };
    const faelle = [];
    for (const el of document.querySelectorAll(".fenster:not([hidden]) .box")) {
      const span = el.querySelector("span");
      faelle.push({ text: span.textContent, frei: el.getBoundingClientRect().right - span.getBoundingClientRect().right, schrift: 'bold 13px "Kwiek System"' });
    }
    for (const el of document.querySelectorAll(".fenster:not([hidden]) .beschriftung"))
      faelle.push({ text: el.textContent, frei: el.clientWidth - breite(el), schrift: '13px "Kwiek Times"' });
    for (const el of document.querySelectorAll(".fenster:not([hidden]) .tafel"))
      faelle.push({ text: el.textContent, frei: el.getBoundingClientRect().width - 14 - breite(el.querySelector("span")), schrift: 'bold 13px "Kwiek System"' });
    for (const el of document.querySelectorAll(".fenster:not([hidden]) .titeltext"))
      faelle.push({ text: el.textContent, frei: el.getBoundingClientRect().width - breite(el), schrift: '64px "Kwiek Times"' });
    return faelle.map((f) => ({ ...f, eigen: mit(f.text, f.schrift, "monospace") === mit(f.text, f.schrift, "serif") }));
  });
}
async function passt(seite, wo) {
  const faelle = await gemessen(seite);
  assert.ok(faelle.length > 0, wo);
  for (const f of faelle) {
    assert.ok(f.frei >= 0, `${wo}: "${f.text}" cut by ${-f.frei} px`);
    assert.ok(f.eigen, `${wo}: "${f.text}" needs a glyph the page's fonts lack`);
  }
  return faelle.length;
}

// Each of the program's languages, chosen by the one rule from what the browser
// asks for (the first it speaks, by the primary subtag; German where none): the
// lang, the captions of both windows, their access letters, the messages, and
// every caption whole.
const SPRACHEN = [
  // browser's languages, lang, then "Start", "Ende", "Zurück" with its keys, the unknown error, "(beendet)",
  // what the page's title says after the program's name
  ["de-DE,de", "de", "Start", "Ende", ["Zurück", "Alt+Z"], "unbekannter Fehler", "(beendet)", "ein Vogelschwarm"],
  ["en-US,de", "en-GB", "Start", "End", ["Back", "Alt+B"], "unknown error", "(ended)", "a swarm of birds"],
  ["fr-FR,en", "fr", "Démarrer", "Quitter", ["Retour", "Alt+R"], "erreur inconnue", "(terminé)", "une nuée d'oiseaux"],
  ["es-MX,es", "es", "Iniciar", "Salir", ["Volver", "Alt+V"], "error desconocido", "(terminado)", "una bandada de pájaros"],
  ["it", "it", "Avvia", "Esci", ["Indietro", "Alt+I"], "errore sconosciuto", "(terminato)", "uno stormo di uccelli"],
  ["nl-BE,nl,en", "nl", "Starten", "Afsluiten", ["Terug", "Alt+T"], "onbekende fout", "(beëindigd)", "een zwerm vogels"],
  ["pl-PL", "pl", "Start", "Koniec", ["Wstecz", "Alt+W"], "nieznany błąd", "(zakończony)", "stado ptaków"],
  ["pt-BR,pt", "pt-BR", "Iniciar", "Sair", ["Voltar", "Alt+V"], "erro desconhecido", "(encerrado)", "um bando de pássaros"],
];
for (const [sprachen, lang, start, ende, [zurueck, zurueckTaste], unbekannt, beendet, worum] of SPRACHEN)
  test(`a browser asking for ${sprachen}: the page speaks ${lang}`, async (t) => {
    const { browser, ende: schluss } = await starten({ sprachen });
    t.after(schluss);
    const { seite, fehler } = await oeffnen(browser, SEITE);
    assert.deepEqual(await seite.evaluate(() => navigator.languages), sprachen.split(","));
    assert.equal(await seite.$eval("html", (e) => e.lang), lang);
    const titel = "Der durudozuv Kwiekreigen v6.0: " + worum; // the program's name as it stands
    assert.equal(await seite.title(), titel);
    assert.deepEqual([await text(seite, "#Panel2"), await text(seite, "#Panel1")], [start, ende]);
    await passt(seite, `${lang} title`);
    // the access letters of the title, each underlined in its caption
    const titeltasten = await seite.$$eval("#titelflaeche .tafel", (l) => l.map((e) => [e.querySelector("u")?.textContent ?? "", e.getAttribute("aria-keyshortcuts")]));
    for (const [u, tasten] of titeltasten) assert.equal(tasten.split(" ")[0], "Alt+" + u.toUpperCase());
    await alt(seite, titeltasten[0][0].toUpperCase()); // "Start"
    assert.ok(await sichtbar(seite, "#Kwiekform"));
    assert.ok((await passt(seite, `${lang} simulation`)) >= 11);
    assert.deepEqual(await seite.$eval("#Beenden", (e) => [e.textContent, e.getAttribute("aria-keyshortcuts")]), [zurueck, zurueckTaste]);
    assert.equal(await benannt(seite, "button", zurueck), 1);
    // one letter a panel in the window, each a letter of its caption
    const tafeln = await seite.$$eval("#knoepfe .tafel", (l) => l.map((e) => [e.textContent, e.querySelector("u")?.textContent ?? ""]));
    assert.equal(new Set(tafeln.map(([, u]) => u.toUpperCase())).size, 5, JSON.stringify(tafeln));
    for (const [caption, u] of tafeln) assert.ok(u && caption.includes(u), `${caption}: ${u}`);
    await seite.click("#Panel2s");
    await seite.evaluate(() => window.kwiek.modul._kw_fehler_ohne_text());
    await seite.click("#zeichenpanel");
    assert.equal(await text(seite, "#meldung_text"), "zeichenpanelClick: " + unbekannt);
    await seite.keyboard.press("Escape");
    assert.equal(await sichtbar(seite, "#meldung"), false);
    await alt(seite, zurueckTaste.slice(-1));
    assert.equal(await sichtbar(seite, "#Kwiekform"), false);
    await alt(seite, titeltasten[1][0].toUpperCase()); // "Ende"
    assert.ok(await sichtbar(seite, "#beendet"));
    assert.equal(await seite.title(), titel + " " + beendet);
    assert.deepEqual(fehler, []);
  });

// The rule's other cases: the first language the program speaks, German where none.
for (const [sprachen, lang] of [["de-CH,en-GB", "de"], ["en", "en-GB"], ["nb-NO,nb,it-IT", "it"], ["ja,ko", "de"], ["pt-PT", "pt-BR"]])
  test(`a browser asking for ${sprachen}: the page speaks ${lang}`, async (t) => {
    const { browser, ende } = await starten({ sprachen });
    t.after(ende);
    const { seite, fehler } = await oeffnen(browser, SEITE);
    assert.equal(await seite.$eval("html", (e) => e.lang), lang);
    assert.deepEqual(fehler, []);
  });
