// The controls every screen shares.
export { Dialog } from './Dialog';
export type { DialogProps } from './Dialog';
