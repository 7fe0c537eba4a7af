// A field's context menu with «按标准阻值选配» above the field's own
// editing commands: the calculator pages' fields and the resistance of the
// Ohm's law page.
#pragma once

class wxContextMenuEvent;
class wxTextCtrl;

// Shows the menu at the mouse, or under the field when opened from the
// keyboard, and carries out an editing command chosen; true when the
// hand-over was chosen (offered only when canHandOver).
bool FieldMenuChoosesHandOver(wxTextCtrl* field, const wxContextMenuEvent& event, bool canHandOver);
