// Module scripts are always UTF-8; the text checks that nothing on the way changed it.
window.moduleText = "Ünïcödé ✓ — plan";
