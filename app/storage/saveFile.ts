// Handing a file to the person: the desktop program's Downloads command when the page runs
// inside it, a browser download otherwise.

export type SaveOutcome = 'saved' | 'unavailable';

interface HostBridge {
  readonly invoke?: unknown;
}

type Invoke = (command: string, args: Record<string, string>) => Promise<unknown>;

declare global {
  interface Window {
    __TOVRIKA_BRIDGE__?: HostBridge;
  }
}

// The address of a downloaded file is released after the browser has had time to start it.
export const releaseAfterMs = 4000;

export async function saveFile(
  name: string,
  contents: string | Blob,
  type = 'application/octet-stream',
): Promise<SaveOutcome> {
  let text: string;
  try {
    text = typeof contents === 'string' ? contents : await contents.text();
  } catch {
    return 'unavailable';
  }
  const bridge = window.__TOVRIKA_BRIDGE__;
  if (bridge !== undefined) return saveThroughHost(bridge, name, text);
  return download(name, text, type);
}

async function saveThroughHost(bridge: HostBridge, name: string, text: string) {
  if (typeof bridge.invoke !== 'function') return 'unavailable';
  const invoke = bridge.invoke as Invoke;
  try {
    await invoke.call(bridge, 'save_to_downloads', { filename: name, contents: text });
    return 'saved';
  } catch {
    return 'unavailable';
  }
}

function download(name: string, text: string, type: string): SaveOutcome {
  try {
    const address = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = address;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => {
      URL.revokeObjectURL(address);
    }, releaseAfterMs);
    return 'saved';
  } catch {
    return 'unavailable';
  }
}
