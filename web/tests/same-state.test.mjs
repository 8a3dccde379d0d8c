// The browser build runs the same simulation as the desktop one: the same replay, played headless
// by both (the web build under node), ends in the same state summary and the same saved entries.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { repo, nativeUmbral, nodeUmbral } from './paths.mjs';

const replays = [
  { scene: 'tutorial', input: 'tutorial.input', frames: 1900, saves: 'tutorial_time[0]' },
  { scene: 'player_test', input: 'player_test.input', frames: 400 },
];

// One headless run; returns its state summary and what it saved.
function play(program, { scene, input, frames }) {
  const dir = mkdtempSync(join(tmpdir(), 'umbral-same-state-'));
  try {
    const saves = join(dir, 'saves');
    const state = join(dir, 'state.json');
    const common = ['--content', join(repo, 'content'), '--save-dir', saves];
    execFileSync(program[0], [...program.slice(1), '--headless', ...common, '--scene', scene,
      '--input', join(repo, 'content', 'replays', input), '--frames', String(frames), '--state', state],
    { stdio: ['ignore', 'ignore', 'inherit'] });
    const saved = execFileSync(program[0], [...program.slice(1), '--dump-save', '--save-dir', saves],
      { encoding: 'utf8' });
    return { state: JSON.parse(readFileSync(state, 'utf8')), saved };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

for (const replay of replays) {
  test(`${replay.scene} replay ends the same on desktop and in the web build`, () => {
    const desktop = play([nativeUmbral], replay);
    const web = play(['node', nodeUmbral], replay);
    assert.equal(web.state.frame, replay.frames);
    assert.deepEqual(web.state, desktop.state);
    assert.equal(web.saved, desktop.saved);
    if (replay.saves) assert.ok(web.saved.includes(replay.saves), `no ${replay.saves} saved:\n${web.saved}`);
  });
}
