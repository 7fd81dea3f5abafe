// The page does what the core answers: the focus mark shows once the keyboard
// is used and hides at a press of the mouse, and a small title window keeps
// "Start" and "Ende" apart, so that a click meant for "Start" never ends the
// program.
//   KWIEK_SEITE: the test page (build-web/kwiekreigen-pruef.html)
import { test } from "node:test";
import assert from "node:assert/strict";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { starten, oeffnen } from "./browser.mjs";

const wurzel = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const SEITE = process.env.KWIEK_SEITE || join(wurzel, "build-web/kwiekreigen-pruef.html");
const rechteck = (s, sel) => s.$eval(sel, (e) => { const r = e.getBoundingClientRect(); return { l: r.left, r: r.right, o: r.top, u: r.bottom }; });

test("the focus mark: the core's ring, shown after a key, hidden after a press of the mouse", async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler } = await oeffnen(browser, SEITE);
  await seite.click("#Panel2");
  // The ring round a control's field: as wide and as far off it as the core says.
  const [abstand, breite] = await seite.evaluate(() => [window.kwiek.modul._kw_fokusring(0), window.kwiek.modul._kw_fokusring(1)]);
  const ring = (el) => {
    const s = getComputedStyle(el);
    return s.outlineStyle === "none" ? null : [parseFloat(s.outlineOffset), parseFloat(s.outlineWidth), s.outlineStyle];
  };
  const marke = () => seite.evaluate((ring) => {
    const r = eval(ring);
    const an = (el) => r(el) !== null;
    return { box: an(document.getElementById("CheckBox1").closest(".box")), schieber: an(document.getElementById("v_scroll")) };
  }, ring.toString());
  const ringVon = (sel) => seite.evaluate((ring, sel) => eval(ring)(document.querySelector(sel)), ring.toString(), sel);
  // Shown by "Start" with the mouse: the first control has the focus, without its mark.
  assert.equal(await seite.evaluate(() => document.activeElement.id), "CheckBox1");
  assert.deepEqual(await marke(), { box: false, schieber: false });
  await seite.keyboard.press("Tab");
  assert.equal(await seite.evaluate(() => document.activeElement.id), "schwarmbox");
  assert.deepEqual(await ringVon(".box:has(#schwarmbox)"), [abstand, breite, "solid"]);
  assert.equal((await marke()).box, false, "the ring on the check box that has the focus alone");
  await seite.keyboard.press("Tab");
  assert.equal(await seite.evaluate(() => document.activeElement.id), "v_scroll");
  assert.equal((await marke()).schieber, true);
  assert.deepEqual(await ringVon("#v_scroll"), [abstand, breite, "solid"]);
  await seite.click("#v_scroll ~ .pfeil.rechts");
  assert.equal(await seite.evaluate(() => document.activeElement.id), "v_scroll");
  assert.equal((await marke()).schieber, false);
  await seite.keyboard.press("ArrowLeft");
  assert.equal((await marke()).schieber, true);
  assert.deepEqual(fehler, []);
});

// The sizes at which the page's own policy once laid "Ende" over "Start", and a phone's.
for (const [breite, hoehe] of [[510, 166], [300, 200], [150, 100], [390, 844]])
  test(`the title window at ${breite} x ${hoehe}: Start and Ende apart, each a click of its own`, async (t) => {
    const { browser, ende } = await starten({ breite, hoehe });
    t.after(ende);
    const { seite, fehler } = await oeffnen(browser, SEITE);
    const [s, e] = [await rechteck(seite, "#Panel2"), await rechteck(seite, "#Panel1")];
    assert.ok(s.r <= e.l || e.r <= s.l || s.u <= e.o || e.u <= s.o, `Start ${JSON.stringify(s)} Ende ${JSON.stringify(e)}`);
    // What lies under Start's centre is Start: a click there starts, it does not end.
    await seite.evaluate(() => document.getElementById("Panel2").scrollIntoView({ block: "nearest", inline: "nearest" }));
    const mitte = await seite.$eval("#Panel2", (el) => { const r = el.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; });
    assert.equal(await seite.evaluate(([x, y]) => document.elementFromPoint(x, y)?.closest(".tafel")?.id, mitte), "Panel2");
    await seite.mouse.click(...mitte);
    assert.equal(await seite.$eval("#beendet", (el) => el.hidden), true);
    assert.equal(await seite.$eval("#Kwiekform", (el) => el.hidden), false);
    assert.deepEqual(fehler, []);
  });

// The access letters show underlined while Alt is held, and only then, as the core's rule says.
test("the access letters underlined while Alt is held", async (t) => {
  const { browser, ende } = await starten();
  t.after(ende);
  const { seite, fehler } = await oeffnen(browser, SEITE);
  const strich = () => seite.$$eval("#titelflaeche .tafel u", (l) => l.map((u) => [u.textContent, getComputedStyle(u).textDecorationLine]));
  assert.deepEqual(await strich(), [["S", "none"], ["E", "none"]]);
  await seite.keyboard.down("Alt");
  assert.deepEqual(await strich(), [["S", "underline"], ["E", "underline"]]);
  await seite.keyboard.up("Alt");
  assert.deepEqual(await strich(), [["S", "none"], ["E", "none"]]);
  assert.deepEqual(fehler, []);
});
