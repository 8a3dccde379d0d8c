// The page around the game: loading bar, readable start-up errors, saves kept in IndexedDB,
// full-screen and sound on the first touch. Runs before the game's own script (index.js).
'use strict';

const saveRoot = '/libsdl'; // where the game's per-user folder lives in a browser build

function showError(text) {
  document.getElementById('error-text').textContent = text;
  document.getElementById('error').classList.remove('hidden');
  document.getElementById('loading').classList.add('hidden');
}

function missingFeature() {
  if (typeof WebAssembly !== 'object') {
    return 'This browser cannot run WebAssembly. Please open the page in a current Chrome, Firefox or Safari.';
  }
  const probe = document.createElement('canvas');
  if (!probe.getContext('webgl2') && !probe.getContext('webgl')) {
    return 'This browser has WebGL switched off or unavailable, and the game needs it to draw. ' +
           'Please turn on hardware acceleration or try another browser.';
  }
  return '';
}

function setProgress(done, total, text) {
  document.getElementById('bar-fill').style.width = total > 0 ? `${Math.round(100 * done / total)}%` : '0';
  document.getElementById('status').textContent = text;
}

// IndexedDB holds the save folder between visits. Every write the game makes asks for a copy-out;
// copies never overlap, and one asked for during a copy runs right after it.
const saves = {
  busy: false,
  again: false,
  persist() {
    if (saves.busy) {
      saves.again = true;
      return;
    }
    saves.busy = true;
    Module.FS.syncfs(false, (err) => {
      saves.busy = false;
      if (err) console.error(`Saves could not be stored in the browser: ${err}`);
      if (saves.again) {
        saves.again = false;
        saves.persist();
      }
    });
  },
  mount() {
    const FS = Module.FS;
    FS.mkdir(saveRoot);
    FS.mount(FS.filesystems.IDBFS, {}, saveRoot);
    Module.addRunDependency('saves');
    FS.syncfs(true, (err) => {
      if (err) console.error(`Saves could not be read from the browser: ${err}`);
      Module.removeRunDependency('saves');
    });
  },
};

// Touch devices: the first touch asks for full screen in landscape; any first input wakes the
// sound (browsers keep audio asleep until the person does something).
function wakeAudio() {
  const ctx = Module.SDL2 && Module.SDL2.audioContext;
  if (ctx && ctx.state === 'suspended') ctx.resume();
}
function onFirstTouch() {
  wakeAudio();
  const root = document.documentElement;
  if (!document.fullscreenElement && root.requestFullscreen) {
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {}); // refused (desktop, iframe, setting): the page still fills the window
  }
}
document.addEventListener('touchend', onFirstTouch, { capture: true, once: true });
for (const type of ['keydown', 'mousedown', 'touchstart']) {
  document.addEventListener(type, wakeAudio, { capture: true, passive: true });
}
// No long-press menu and no double-tap zoom anywhere on the page.
document.addEventListener('contextmenu', (e) => e.preventDefault());
document.addEventListener('dblclick', (e) => e.preventDefault());

const problem = missingFeature();
if (problem) showError(problem);

var Module = {
  canvas: document.getElementById('canvas'),
  noInitialRun: problem !== '',
  preRun: [() => saves.mount()],
  postRun: [() => {
    document.getElementById('loading').classList.add('hidden');
    document.getElementById('canvas').focus();
  }],
  umbralPersist: () => saves.persist(),
  printErr: (text) => console.error(text), // the game's error lines are errors on the console too
  setStatus(text) {
    const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
    if (m) setProgress(Number(m[1]), Number(m[2]), 'Loading the game…');
    else if (text) setProgress(1, 1, 'Starting…');
  },
  onAbort(what) {
    showError(`The game stopped: ${what}. Reloading the page may help.`);
  },
};

// For tests and curious players: the same summary as `umbral --state`, or null before the game runs.
window.umbralState = () => {
  if (!Module.calledRun || !Module.ccall) return null;
  const state = JSON.parse(Module.ccall('umbral_state', 'string', [], []));
  return Object.keys(state).length ? state : null;
};
// For tests: leaves display-driven play and runs `frames` frames of 1/60 s at once.
window.umbralStep = (frames) => Module.ccall('umbral_step', null, ['number'], [frames]);
// True while a save is still on its way into IndexedDB.
window.umbralSavesPending = () => saves.busy || saves.again;
window.addEventListener('error', (e) => {
  if (e.message && !problem) showError(`The game stopped: ${e.message}`);
});
