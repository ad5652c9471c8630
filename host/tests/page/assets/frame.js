window.parent.frameSawBridge = typeof window.__TOVRIKA_HOST__;
