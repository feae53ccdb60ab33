// The device simulator in a real browser: the sandbox and the component gallery run in the simulator, headless
// Chromium (the system's, driven by playwright-core) opens the page, taps and types, and reads what the app
// shows through the page's test query.
//   BUILD_DIR=build node --test e2e/      (scripts/test runs it)
//   SCREENSHOT_DIR=DIR also keeps screenshots of the page.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const build = path.resolve(root, process.env.BUILD_DIR || "build");
const shots = process.env.SCREENSHOT_DIR;
const children = [];
let context, page, userDataDir;

let gallery;

// Starts a program and resolves with the first stdout line matching `pattern`.
function start(program, args, pattern) {
  const child = spawn(program, args, { stdio: ["ignore", "pipe", "inherit"], env: { ...process.env, DUDUV_HOME: userDataDir } });
  children.push(child);
  return new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error(`${program} printed no address: ${seen}`)), 20000);
    child.stdout.on("data", (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) { clearTimeout(timer); resolve(match[1]); }
    });
    child.on("exit", (code) => reject(new Error(`${program} exited with ${code}: ${seen}`)));
    child.exited = new Promise((done) => child.on("exit", (code) => done(code)));
  });
}

const query = (find) => page.evaluate((f) => window.simulatorQuery(f), find);

async function waitForState(predicate, what, find) {
  const deadline = Date.now() + 10000;
  let state;
  while (Date.now() < deadline) {
    state = await query(find);
    if (predicate(state)) return state;
    await page.waitForTimeout(50);
  }
  assert.fail(`${what}; last state: ${JSON.stringify(state)}`);
}

// Taps the middle of the view found by accessibility identifier or text.
async function tap(key) {
  const state = await waitForState((s) => s.found, `no view "${key}" on screen`, key);
  const box = await page.locator("#screen").boundingBox();
  const f = state.found;
  await page.mouse.click(box.x + (f.x + f.width / 2) * box.width / 375, box.y + (f.y + f.height / 2) * box.height / 812);
}

const framesDrawn = () => page.evaluate(() => Number(document.body.dataset.frames || 0));

// How many distinct colours a region of the canvas has (in canvas pixels): text shows as many.
const coloursIn = (x, y, w, h) => page.evaluate(([x, y, w, h]) => {
  const data = document.getElementById("screen").getContext("2d").getImageData(x, y, w, h).data;
  const seen = new Set();
  for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
  return seen.size;
}, [x, y, w, h]);

before(async () => {
  userDataDir = mkdtempSync(path.join(tmpdir(), "duduv-e2e-"));
  await start(path.join(build, "sandbox/duduv-sandbox"), ["--port", "0"], /listening on (http:\/\/\S+)/);
  const url = await start(path.join(build, "tools/kit-gallery/kit-gallery"), ["--test-queries"], /open (http:\/\/\S+)/);
  gallery = children.at(-1);
  context = await chromium.launchPersistentContext(path.join(userDataDir, "chromium"), {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: { width: 900, height: 900 },
  });
  page = context.pages()[0] || await context.newPage();
  await page.goto(url);
});

after(async () => {
  await context?.close();
  for (const child of children) child.kill("SIGTERM");
  rmSync(userDataDir, { recursive: true, force: true });
});

test("the page shows the app's first frame", async () => {
  await page.waitForFunction(() => Number(document.body.dataset.frames || 0) >= 1, null, { timeout: 15000 });
  const state = await query();
  assert.ok(state.texts.includes("Buttons"), JSON.stringify(state.texts));
  assert.ok(await coloursIn(0, 0, 750, 400) > 2, "the list is drawn on the canvas");
  if (shots) await page.screenshot({ path: path.join(shots, "simulator-list.png") });
});

test("a tap on a button shows its effect", async () => {
  await tap("Buttons");
  await waitForState((s) => s.texts.includes("Not tapped yet"), "the buttons screen did not open");
  const before = await framesDrawn();
  await tap("buttons.buy");
  await waitForState((s) => s.texts.includes("Tapped 1 time"), "the tap did not reach the button");
  await page.waitForFunction((n) => Number(document.body.dataset.frames) > n, before, { timeout: 5000 });
  if (shots) await page.screenshot({ path: path.join(shots, "simulator-buttons.png") });
  await tap("gallery.back");
  await waitForState((s) => s.texts.includes("Text field"), "back did not return to the list");
});

test("typing draws the text and Backspace deletes it", async () => {
  await tap("Text field");
  await tap("textField.input");
  const focused = await waitForState((s) => s.firstResponder?.identifier === "textField.input" && s.keyboard,
                                     "the field did not become first responder", "textField.input");
  const f = focused.found;
  const fieldPixels = [Math.round(f.x * 2) + 30, Math.round(f.y * 2) + 4, 200, Math.round(f.height * 2) - 8];
  const emptyColours = await coloursIn(...fieldPixels);
  await page.keyboard.type("TCS");
  await waitForState((s) => s.firstResponder?.text === "TCS" && s.texts.includes("You typed: TCS"), "typing failed");
  // The frame with the text follows the change within a few frame times.
  let drawn = emptyColours;
  for (const deadline = Date.now() + 5000; drawn === emptyColours && Date.now() < deadline;) {
    await page.waitForTimeout(20);
    drawn = await coloursIn(...fieldPixels);
  }
  assert.ok(drawn > emptyColours, `the typed text is drawn in the field (${emptyColours} → ${drawn} colours)`);
  if (shots) await page.screenshot({ path: path.join(shots, "simulator-typing.png") });
  await page.keyboard.press("Backspace");
  await waitForState((s) => s.firstResponder?.text === "TC" && s.texts.includes("You typed: TC"), "Backspace failed");
});

test("Terminate in the side panel ends the app cleanly", async () => {
  await page.click('[data-action="terminate"]');
  assert.equal(await gallery.exited, 0);
  await page.waitForFunction(() => document.getElementById("status").textContent.includes("terminated"), null,
                             { timeout: 5000 });
});
