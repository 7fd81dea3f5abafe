// WebKitGTK through its own W3C WebDriver (WebKitWebDriver driving MiniBrowser)
// on loopback, under an Xvfb of its own. A small client over fetch that offers
// the part of puppeteer's page the tests use, so that one test body runs in
// every engine. Nothing is fetched from anywhere but the driver.
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, renameSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createServer } from "node:net";

// Debian puts both in the library's folder of the machine's architecture; the driver also on PATH.
function imBibliotheksordner(name) {
  let ordner = [];
  try {
    ordner = readdirSync("/usr/lib").filter((d) => /-linux-gnu/.test(d));
  } catch {}
  const treffer = ordner.map((d) => `/usr/lib/${d}/webkit2gtk-4.1/${name}`).find((p) => existsSync(p));
  return treffer || `/usr/lib/<arch>-linux-gnu/webkit2gtk-4.1/${name}`;
}
export const WEBKIT_TREIBER = process.env.KWIEK_WEBKIT_TREIBER ||
  (existsSync("/usr/bin/WebKitWebDriver") ? "/usr/bin/WebKitWebDriver" : imBibliotheksordner("WebKitWebDriver"));
export const MINIBROWSER = process.env.KWIEK_MINIBROWSER || imBibliotheksordner("MiniBrowser");

const warte = (ms) => new Promise((r) => setTimeout(r, ms));

// The keys as puppeteer names them, in WebDriver's code points.
const TASTEN = {
  Enter: "\uE007", Tab: "\uE004", Shift: "\uE008", Control: "\uE009", Alt: "\uE00A", Escape: "\uE00C", Space: " ",
  Backspace: "\uE003", Delete: "\uE017", PageUp: "\uE00E", PageDown: "\uE00F", End: "\uE010", Home: "\uE011",
  ArrowLeft: "\uE012", ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015", F2: "\uE032", F5: "\uE035", Meta: "\uE03D",
};
function taste(name) {
  if (name in TASTEN) return TASTEN[name];
  const m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(name);
  if (m) return (m[1] || m[2]).toLowerCase();
  if ([...name].length === 1) return name;
  throw new Error("webdriver: no key " + name);
}

const freierPort = () =>
  new Promise((r, f) => {
    const s = createServer();
    s.on("error", f);
    s.listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => r(port));
    });
  });

function beenden(kind) {
  if (!kind || kind.exitCode !== null || kind.signalCode !== null) return Promise.resolve();
  return new Promise((r) => {
    const t = setTimeout(() => kind.kill("SIGKILL"), 3000);
    kind.once("exit", () => {
      clearTimeout(t);
      r();
    });
    kind.kill("SIGTERM");
  });
}

// An X server of our own: its web process must open the display, which it
// could not under xvfb-run; -ac lets every client of this machine in.
async function xvfb(breite, hoehe) {
  const x = spawn("Xvfb", ["-displayfd", "3", "-ac", "-nolisten", "tcp", "-screen", "0", `${breite}x${hoehe}x24`], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  let fehler = "";
  x.stderr.on("data", (d) => (fehler += d));
  const nummer = await new Promise((r, f) => {
    let text = "";
    x.stdio[3].on("data", (d) => {
      text += d;
      if (text.includes("\n")) r(text.trim());
    });
    x.once("exit", (c) => f(new Error(`Xvfb ended (${c}): ${fehler}`)));
    x.once("error", f);
  });
  return { prozess: x, display: ":" + nummer };
}

// WebKitGTK takes navigator.language from the locale of its process (LC_CTYPE),
// not from a list of languages: the browser's first language is made a locale
// of the tests' own, in a folder that LOCPATH names, so that the machine needs
// none installed and its own locale (C, say) does not leak into the page.
function gebietsschema(sprache) {
  const [sp, land] = sprache.split("-");
  const name = `${sp.toLowerCase()}_${(land || sp).toUpperCase()}`;
  const ordner = join(tmpdir(), `kwiek-locales-${process.getuid?.() ?? 0}`);
  const ziel = join(ordner, `${name}.UTF-8`);
  if (!existsSync(join(ziel, "LC_CTYPE"))) {
    mkdirSync(ordner, { recursive: true });
    const neu = `${ziel}.${process.pid}`; // made aside, then moved in whole: tests may run side by side
    const r = spawnSync("localedef", ["-i", name, "-c", "-f", "UTF-8", neu], { encoding: "utf8" });
    if (!existsSync(join(neu, "LC_CTYPE")))
      throw new Error(`localedef could not make the locale ${name}.UTF-8 (apt install locales): ${r.stderr || r.error}`);
    try {
      renameSync(neu, ziel);
    } catch {
      rmSync(neu, { recursive: true, force: true }); // another test was first
    }
  }
  return { LOCPATH: ordner, LC_ALL: `${name}.UTF-8` };
}

export async function webkitStarten({ breite = 1024, hoehe = 700, skala = 1, sprachen = "de-DE,de" } = {}) {
  for (const p of [WEBKIT_TREIBER, MINIBROWSER])
    if (!existsSync(p)) throw new Error(`WebKitGTK is not installed: no ${p} (apt install webkit2gtk-driver)`);
  // The screen in device pixels, room for the largest viewport the tests ask for.
  const x = await xvfb(Math.max(2048, 1940 * skala), Math.max(1400, 1240 * skala));
  const port = await freierPort();
  const env = { ...process.env, DISPLAY: x.display, GDK_SCALE: String(skala), GDK_DPI_SCALE: "1",
                ...gebietsschema(sprachen.split(",")[0]), LANGUAGE: sprachen.replace(/-/g, "_").replace(/,/g, ":") };
  delete env.WAYLAND_DISPLAY;
  const treiber = spawn(WEBKIT_TREIBER, [`--port=${port}`], { env, stdio: ["ignore", "pipe", "pipe"] });
  let protokoll = "";
  treiber.stdout.on("data", (d) => (protokoll += d));
  treiber.stderr.on("data", (d) => (protokoll += d));
  const basis = `http://127.0.0.1:${port}`;
  const ende = async () => {
    try {
      if (sitzung) await fetch(`${basis}/session/${sitzung}`, { method: "DELETE" });
    } catch {}
    await beenden(treiber);
    await beenden(x.prozess);
  };
  let sitzung = null;
  try {
    for (let i = 0; ; ++i) {
      try {
        const r = await fetch(`${basis}/status`);
        if (r.ok) break;
      } catch {}
      if (i > 100 || treiber.exitCode !== null) throw new Error("WebKitWebDriver did not answer: " + protokoll);
      await warte(100);
    }
    const antwort = await (
      await fetch(`${basis}/session`, {
        method: "POST",
        // WebKitWebDriver 2.54 (Debian 13) refuses a body of any other type than JSON
        headers: { "content-type": "application/json" },
        body: JSON.stringify({
          capabilities: {
            alwaysMatch: { "webkitgtk:browserOptions": { binary: MINIBROWSER, args: ["--automation"] } },
          },
        }),
      })
    ).json();
    if (!antwort.value || !antwort.value.sessionId) throw new Error("no WebKit session: " + JSON.stringify(antwort) + protokoll);
    sitzung = antwort.value.sessionId;
    // With no window manager on this display nothing gives the browser's window
    // the input focus: the page would not know itself focused, nor match :focus.
    const fokus = spawnSync("xdotool", ["search", "--sync", "--onlyvisible", "--class", "MiniBrowser", "windowfocus", "--sync"], {
      env, encoding: "utf8", timeout: 10000,
    });
    if (fokus.status !== 0) throw new Error("xdotool could not focus MiniBrowser's window: " + (fokus.stderr || fokus.error));
  } catch (e) {
    await ende();
    throw e;
  }
  const browser = new WebKitBrowser(`${basis}/session/${sitzung}`, { breite, hoehe, skala, pid: treiber.pid });
  await browser.anfang();
  return { browser, ende };
}

class WebKitBrowser {
  constructor(url, { breite, hoehe, skala, pid }) {
    this.url = url;
    this.anfangsgroesse = { width: breite, height: hoehe };
    this.skala = skala;
    this.pid = pid;
    this.seite = new WebKitSeite(this);
  }
  async befehl(methode, pfad, koerper) {
    const r = await fetch(this.url + pfad, {
      method: methode,
      // a type only where there is a body: a request without one has no type to name
      headers: koerper === undefined ? {} : { "content-type": "application/json" },
      body: koerper === undefined ? undefined : JSON.stringify(koerper),
    });
    const j = await r.json();
    if (!r.ok || (j.value && j.value.error)) throw new Error(`webdriver ${methode} ${pfad}: ${JSON.stringify(j.value)}`);
    return j.value;
  }
  async anfang() {
    await this.befehl("POST", "/timeouts", { script: 120000, pageLoad: 60000 });
    await this.seite.setViewport(this.anfangsgroesse);
  }
  async version() {
    return "WebKitGTK MiniBrowser";
  }
  process() {
    return { pid: this.pid };
  }
  async newPage() {
    return this.seite;
  }
}

// The part of puppeteer's Page the tests use, on one WebDriver window.
class WebKitSeite {
  constructor(browser) {
    this.b = browser;
    this.maus = { x: 0, y: 0 };
    this.rad = { x: 0, y: 0 };
    this.rahmen = { breite: 0, hoehe: 0 }; // the window's frame around the viewport
    const s = this;
    this.keyboard = {
      down: (k) => s.aktionen([{ type: "key", id: "tasten", actions: [{ type: "keyDown", value: taste(k) }] }]),
      up: (k) => s.aktionen([{ type: "key", id: "tasten", actions: [{ type: "keyUp", value: taste(k) }] }]),
      press: (k) =>
        s.aktionen([{ type: "key", id: "tasten", actions: [{ type: "keyDown", value: taste(k) }, { type: "keyUp", value: taste(k) }] }]),
    };
    this.mouse = {
      move: (x, y) => s.zeiger([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }], x, y),
      down: () => s.zeiger([{ type: "pointerDown", button: 0 }]),
      up: () => s.zeiger([{ type: "pointerUp", button: 0 }]),
      click: (x, y, { count = 1 } = {}) => {
        const a = [{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }];
        for (let i = 0; i < count; ++i) a.push({ type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 });
        return s.zeiger(a, x, y);
      },
      // WebKitGTK's driver hands the page the difference from the scroll it was
      // sent last, not the scroll itself: each one is sent on top of the last.
      wheel: ({ deltaX = 0, deltaY = 0 } = {}) => {
        s.rad = { x: s.rad.x + deltaX, y: s.rad.y + deltaY };
        return s.aktionen([{ type: "wheel", id: "rad", actions: [{ type: "scroll", x: Math.round(s.maus.x), y: Math.round(s.maus.y), deltaX: s.rad.x, deltaY: s.rad.y }] }]);
      },
    };
    // WebKitGTK's driver turns a touch pointer into the mouse's events.
    this.touchscreen = {
      touchStart: (x, y) => s.finger([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }, { type: "pointerDown", button: 0 }]),
      touchMove: (x, y) => s.finger([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }]),
      touchEnd: () => s.finger([{ type: "pointerUp", button: 0 }]),
    };
  }
  aktionen(actions) {
    return this.b.befehl("POST", "/actions", { actions });
  }
  zeiger(actions, x, y) {
    if (x !== undefined) this.maus = { x, y };
    return this.aktionen([{ type: "pointer", id: "maus", parameters: { pointerType: "mouse" }, actions }]);
  }
  finger(actions) {
    return this.aktionen([{ type: "pointer", id: "finger", parameters: { pointerType: "touch" }, actions }]);
  }
  async goto(url) {
    await this.b.befehl("POST", "/url", { url });
  }
  // fn runs in the page with args; what it gives (or its promise's value) comes back as JSON.
  async evaluate(fn, ...args) {
    const quelle = typeof fn === "function" ? fn.toString() : `() => (${fn})`;
    const w = await this.b.befehl("POST", "/execute/async", {
      script:
        "const fertig = arguments[arguments.length - 1];" +
        `Promise.resolve().then(() => (${quelle})(...arguments[0]))` +
        ".then((w) => fertig({ wert: w === undefined ? null : w }), (e) => fertig({ fehler: String((e && e.stack) || e) }));",
      args: [args],
    });
    if (w && "fehler" in w) throw new Error("in the page: " + w.fehler);
    return w.wert;
  }
  $eval(sel, fn, ...args) {
    return this.evaluate(
      new Function("sel", "args", `const e = document.querySelector(sel); if (!e) throw new Error("no " + sel); return (${fn})(e, ...args);`),
      sel, args);
  }
  async mitte(sel) {
    return this.$eval(sel, (e) => {
      e.scrollIntoView({ block: "nearest", inline: "nearest" });
      const r = e.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    });
  }
  async click(sel) {
    const [x, y] = await this.mitte(sel);
    await this.mouse.click(x, y);
  }
  async tap(sel) {
    const [x, y] = await this.mitte(sel);
    await this.finger([{ type: "pointerMove", x: Math.round(x), y: Math.round(y), duration: 0 }, { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]);
  }
  focus(sel) {
    return this.$eval(sel, (e) => e.focus());
  }
  // What the browser gives a screen reader for the element sel: its computed
  // role and its accessible name (WebDriver's Get Computed Role and Label).
  async zugaenglich(sel) {
    const el = await this.b.befehl("POST", "/element", { using: "css selector", value: sel });
    const id = Object.values(el)[0];
    return { rolle: await this.b.befehl("GET", `/element/${id}/computedrole`), name: await this.b.befehl("GET", `/element/${id}/computedlabel`) };
  }
  // The window sized so that its viewport is the one asked for; the frame
  // around it is measured once and taken off.
  async setViewport({ width, height }) {
    for (let i = 0; i < 3; ++i) {
      await this.b.befehl("POST", "/window/rect", { width: width + this.rahmen.breite, height: height + this.rahmen.hoehe });
      await warte(50);
      const [w, h] = await this.evaluate(() => [innerWidth, innerHeight]);
      if (w === width && h === height) return;
      this.rahmen = { breite: this.rahmen.breite + width - w, hoehe: this.rahmen.hoehe + height - h };
    }
    throw new Error(`webdriver: no viewport of ${width} x ${height}`);
  }
  async screenshot({ path } = {}) {
    const b64 = await this.b.befehl("GET", "/screenshot");
    if (path) (await import("node:fs")).writeFileSync(path, Buffer.from(b64, "base64"));
    return Buffer.from(b64, "base64");
  }
  async waitForFunction(fn, { timeout = 15000 } = {}) {
    const bis = Date.now() + timeout;
    for (;;) {
      let w = false;
      try {
        w = await this.evaluate(fn);
      } catch {}
      if (w) return w;
      if (Date.now() > bis) throw new Error("webdriver: waited in vain for " + fn);
      await warte(50);
    }
  }
  async close() {}
}
