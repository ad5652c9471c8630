import { useLayoutEffect, useRef } from 'react';
import { usePlanStore } from '../plan';
import { watchThemeAttribute, type ThemeAttribute } from './themeAttribute';

// Mounted once by the root: the theme setting drives the root's data-theme attribute, which
// the style sheet follows (falling back to the device's colour scheme when it is absent).
export function useThemeAttribute(): void {
  const theme = usePlanStore((state) => state.data.settings.theme);
  const watcher = useRef<ThemeAttribute | null>(null);

  useLayoutEffect(() => {
    const attribute = watchThemeAttribute();
    watcher.current = attribute;
    return () => {
      attribute.stop();
      watcher.current = null;
    };
  }, []);

  useLayoutEffect(() => {
    watcher.current?.apply(theme);
  }, [theme]);
}
