// The page's look: the named values live in tokens.css; these keep the root element in step
// with the theme setting and the scorecards' colours.
export { useScorecardColours, applyScorecardColours } from './useScorecardColours';
export { useThemeAttribute } from './useThemeAttribute';
export { watchThemeAttribute } from './themeAttribute';
export type { ThemeAttribute } from './themeAttribute';
