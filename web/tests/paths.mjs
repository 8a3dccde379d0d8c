// Where the tests find the builds: the repository, the desktop binary (UMBRAL_NATIVE, else the debug
// build), the web build's node program and its site folder.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const nativeUmbral = process.env.UMBRAL_NATIVE || join(repo, 'build', 'debug', 'umbral');
export const nodeUmbral = join(repo, 'build', 'web', 'umbral_node.js');
export const site = join(repo, 'build', 'web', 'site');
export const httpServer = join(repo, 'web', 'node_modules', '.bin', 'http-server');
