#pragma once
// OBJEKTEDITOR ("Objekt benennen"): the name of an object in box 301 and whether its name
// label is shown (check box 303); "Info..." (314) tells about its children and friends.

#include <cstdint>

#include "ui/dialog_base.h"

class QCheckBox;
class QLineEdit;
class TDrawing;
class TGeoObject;

class TObjectEditorDialog : public TDialogBase {
    Q_OBJECT

  public:
    TObjectEditorDialog(const TDialogEnv& env, int helpContext, QWidget* parent,
                        TGeoObject& object);

  protected:
    void ButtonPressed(int id) override;

  private:
    void Okay();

    TGeoObject& object_;
    QLineEdit* name_;
    QCheckBox* showName_;
};

// Command 113 for an object of a kind below 70 (the caller passes a label's owner). Nothing
// changes unless the dialog ends with OK. Returns IDOK or IDCANCEL; IDCANCEL also when the
// drawing holds no such object.
int EditObject(const TDialogEnv& env, int helpContext, QWidget* parent, TDrawing& drawing,
               std::int16_t number);
