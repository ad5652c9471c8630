// The core's loading comes first: see ./core/early.
import { coreLoading } from './core/early';
import './assets/styles.css';
import { start } from './shell/start';

const root = document.getElementById('root');
if (root !== null) void start(root, () => coreLoading);
