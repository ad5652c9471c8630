// The typed map of the core's methods: the name a caller passes, the arguments it must send
// and the value a successful answer carries. A method joins the page by getting a row here.

// A calendar day as text, "YYYY-MM-DD".
export type DateString = string;

export type NoArgs = Record<string, never>;

export interface CoreMethods {
  'core.version': { args: NoArgs; result: string };
  'dates.today': { args: NoArgs; result: DateString };
}

export type MethodName = keyof CoreMethods;
export type MethodArgs<M extends MethodName> = CoreMethods[M]['args'];
export type MethodResult<M extends MethodName> = CoreMethods[M]['result'];
