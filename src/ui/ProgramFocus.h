#pragma once

class QWidget;

// A field the program puts the focus in (after a look-up fills it, or a row is loaded into the
// fields) has its whole text selected, so that what the operator types replaces the value
// instead of being added to it: 70000 typed over a loaded 50,000 is 70,000. The operator's
// own moves keep their ways: Tab selects too, a click places the cursor where it points.
// Watches the line edits window holds now (not those inside grids, which their views manage).
void selectOnProgramFocus(QWidget *window);
