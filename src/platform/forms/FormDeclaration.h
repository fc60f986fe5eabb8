#pragma once

// A screen as a declaration: its datasets with their Oracle SQL, its data
// sources, its controls with their fields, captions and places, and which
// member function handles which event, in one static table in the system's
// names, so that the table reads like the screen's form file. FormBuilder
// makes the objects from it on the one kit and binds them to the screen's
// members; the name written in both places is checked at build.
//
// A minimal screen:
//
//   class TelaExemplo : public QDialog {
//   public:
//       explicit TelaExemplo(QWidget* parent = nullptr);
//       TQuery Q_Banco;
//       TDataSource DS_Banco;
//       TDBEdit* DBEdit1;
//       QPushButton* B_Grava;
//       void B_GravaClick();
//   };
//
//   using namespace forms;
//   const FormDeclaration kExemplo{
//       .name = "F_Exemplo",
//       .caption = "Exemplo",
//       .datasets = {{.name = "Q_Banco",
//                     .sql = "SELECT CODIGO_BANCO, NOME FROM ZELVA_FIN.BANCO\n"
//                            " WHERE CODIGO_BANCO = :CODIGO_BANCO",
//                     .params = "CODIGO_BANCO"}},
//       .dataSources = {{.name = "DS_Banco", .dataset = "Q_Banco"}},
//       .controls = {{.name = "DBEdit1", .kind = Kind::Edit, .row = 0, .dataSource = "DS_Banco", .field = "NOME",
//                     .caption = "Nome"},
//                    {.name = "B_Grava", .kind = Kind::Button, .row = 1, .caption = "&Grava"}},
//       .handlers = {{.control = "B_Grava", .event = Event::Click, .handler = "B_GravaClick"}},
//   };
//
//   TelaExemplo::TelaExemplo(QWidget* parent) : QDialog(parent)
//   {
//       FormBuilder(kExemplo).Build(*this, {ZELVA_MEMBER(Q_Banco),
//                                           ZELVA_MEMBER(DS_Banco),
//                                           ZELVA_MEMBER(DBEdit1),
//                                           ZELVA_MEMBER(B_Grava),
//                                           ZELVA_MEMBER(B_GravaClick)});
//   }
//
// Controls two screens share are declared by a part both call, and their
// members live in a struct both derive from, bound once by the part
// (forms::PartMembers, passed after the screen's own members). A list
// hanging on the record declares its key's sequence, the record's key and
// its delete question among the satellites.
//
// A control without a name (a caption, a line) has no member. A data source
// the screen shows but does not own comes with the build:
// FormBuilder(kDetalhe).Outside("DS_Banco", Lista.DS_Banco).Build(...).
// Texts are UTF-8 literals; lists inside one text (parameters, items) are
// ';'-separated.
#include <vector>

#include "platform/ui/DataControls.h"

namespace zelva::forms {

// A query of the screen (TQuery member) and its update object (TUpdateSQL
// member), when it writes.
struct DatasetDeclaration {
    const char* name = "";
    // The system's Oracle text, lines apart by '\n'.
    const char* sql = "";
    // The parameters the screen binds when it opens the query; each must be
    // in the text.
    const char* params = "";
    // The update object and its statements (":COL" the new value of a column,
    // ":OLD_COL" the value as fetched).
    const char* update = "";
    const char* insertSql = "";
    const char* modifySql = "";
    const char* deleteSql = "";
    // The data source of the master: the parameters named by linkFields take
    // the master row's fields of the same name, and the query follows it.
    const char* master = "";
    const char* linkFields = "";
    bool cachedUpdates = false;
};

// A data source of the screen (TDataSource member) over one of its queries.
struct DataSourceDeclaration {
    const char* name = "";
    const char* dataset = "";
};

enum class Kind {
    Label,           // QLabel: the caption as its text
    Edit,            // TDBEdit
    MaskEdit,        // TDBMaskEdit, its mask set by the screen
    Memo,            // TDBMemo
    Text,            // TDBText: a field shown, not typed
    CheckBox,        // TDBCheckBox: the caption as its text, values "checked;unchecked"
    RadioButton,     // QRadioButton on no field, the caption as its text; one parent's radios exclude each other
    ComboBox,        // TDBComboBox, typed or chosen from the items
    DropDownList,    // TDBComboBox chosen from the items only
    LookupComboBox,  // TDBLookupComboBox, its list source set by the screen
    RadioGroup,      // TDBRadioGroup: the caption as its title, items and values
    CheckGroup,      // TDBCheckGroup: the caption as its title, a box per item
    DateEdit,        // the kit's date edit
    AmountEdit,      // the kit's amount edit
    SpinEdit,        // TcxDBSpinEdit
    LookupButton,    // the kit's look-up button, "..." and F3
    Button,          // QPushButton: the caption as its text
    ToolButton,      // QToolButton with its caption as text
    Grid,            // TDBGrid, its columns from the column table
    TableView,       // TcxGridDBTableView, its columns from the column table
    PageControl,     // QTabWidget holding its pages
    Page,            // a page of a PageControl: the caption as its tab
    Panel,           // QFrame holding controls, framed unless flat
    GroupBox,        // QGroupBox holding controls, the caption as its title
    Line             // a horizontal line
};

// When a data-aware control takes no change.
enum class ReadOnlyRule {
    Editable,
    Always,
    // The key fields of an editor: typed while the row is new, shown after.
    UnlessInserting
};

// A control. In its parent (the form, a page or a panel) controls stand in
// rows, each row's controls by column: a row whose first control is a
// field (an edit, a text, a combo, a date or an amount edit) shows its
// caption before the row, and the rows of fields one after the other align
// their captions; any other row lies across the parent, one control
// filling it or the controls side by side. A row that starts with a label
// and a field takes the label as its caption (a caption the screen names);
// a field alone and without a caption lies across. A row holding a memo, a
// list or tabs takes the height left in its parent. A control given a
// place (at) is put there by hand instead, as on a drawn cheque. In a
// container laid as a grid, each control stands in the cell of its row and
// column, a field's caption in the cell before it, and controls of one cell
// side by side in it.
struct ControlDeclaration {
    // The member and objectName; empty for a caption or a line that no code
    // refers to.
    const char* name = "";
    Kind kind = Kind::Edit;
    const char* parent = "";
    int row = 0;
    int column = 0;
    const char* dataSource = "";
    const char* field = "";
    // The label before a field, the text of a button, check box or label,
    // the title of a radio group, the tab of a page.
    const char* caption = "";
    // Pixels; 0 leaves the size to the layout.
    int width = 0;
    int height = 0;
    // A code edit's look-up button: F3 in the edit clicks it.
    const char* lookup = "";
    ReadOnlyRule readOnly = ReadOnlyRule::Editable;
    // Combo and radio items; a radio group's values; a check box's values
    // checked and unchecked ("1;0").
    const char* items = "";
    const char* values = "";
    TEditCharCase charCase = ecNormal;
    int maxLength = 0;
    // The row's free space goes before this control, so it stands at the
    // row's right end.
    bool pushRight = false;
    // A button, a panel or a text drawn without its frame; a flat panel
    // also lies in its parent without margins of its own.
    bool flat = false;
    // A panel, group box or page laying its controls in a grid; the cells
    // a control covers there.
    bool grid = false;
    int rowSpan = 1;
    int columnSpan = 1;
    // A value read from the right, as amounts are.
    bool alignRight = false;
    // The row's controls marked so, one after the other, stand one above
    // the other in a column at that place: the buttons at a list's right.
    bool stacked = false;
    // The tooltip.
    const char* hint = "";
    // A button's item in the pop-up menu of a list (the list's name), with
    // its short cuts ("Ins", "Return;Enter") and a separator before it; the
    // item clicks the button while the button is enabled.
    const char* menuOf = "";
    const char* shortcut = "";
    bool separatorBefore = false;
    // Left, top, width and height in the parent, for a control put by hand.
    struct Place {
        int left = 0, top = 0, width = 0, height = 0;
    } at{};
};

// A column of a Grid or TableView, in the order given.
struct ColumnDeclaration {
    const char* grid = "";
    const char* field = "";
    const char* caption = "";
    int width = 64;
    // A number or date mask (",0.00", "dd/mm/yyyy"); empty: the field's text.
    const char* format = "";
    // "1;0": a check box, ticked while the field holds the first value.
    const char* checkValues = "";
    // The "..." in the column's current cell, which clicks the grid's
    // EditButtonClick with the column.
    bool ellipsis = false;
};

// What a handler answers. Controls: a button's click (void() or
// void(QObject* Sender)), a data-aware control's exit (void(QObject*
// Sender)), a list's double click and the click on a column's title
// (void(TGridViewColumn& Column)). Datasets: their hooks (void(TQuery&
// DataSet)).
enum class Event {
    Click,
    Exit,
    DblClick,
    TitleClick,
    EditButtonClick,
    BeforeOpen,
    AfterOpen,
    AfterScroll,
    BeforeInsert,
    OnNewRecord,
    AfterInsert,
    BeforeEdit,
    BeforePost,
    AfterPost,
    BeforeCancel,
    AfterCancel,
    BeforeDelete,
    AfterDelete,
    OnCalcFields
};

struct HandlerDeclaration {
    const char* control = "";  // a control or a dataset
    Event event = Event::Click;
    const char* handler = "";  // the member function's name
};

// A list hanging on the screen's record (a satellite), as the builder
// runs it: a new row draws its key from the sequence and takes the key of
// the record it hangs on; a row goes only after the one question, asked
// with the row's value of confirmField in place of "%1", "No" leaving it
// where it is (a silent abort). The screen's own hooks of the list run
// after these. A list whose rows are made or deleted by a detail form of
// its own declares only what that form does not do.
struct SatelliteDeclaration {
    const char* dataset = "";
    // A new row's key column and the sequence it is drawn from.
    const char* key = "";
    const char* sequence = "";
    // The data source of the record the list hangs on, and the column both
    // hold its key in ("COLUNA", or "COLUNA_DA_LISTA=COLUNA_DO_REGISTRO").
    // Without a data source the key is the list's own parameter of that
    // name: the record it was opened for.
    const char* master = "";
    const char* masterKey = "";
    const char* confirmDelete = "";
    const char* confirmField = "";
};

struct FormDeclaration {
    // The form's objectName and title; empty keeps the form's own.
    const char* name = "";
    const char* caption = "";
    std::vector<DatasetDeclaration> datasets = {};
    std::vector<DataSourceDeclaration> dataSources = {};
    std::vector<ControlDeclaration> controls = {};
    std::vector<ColumnDeclaration> columns = {};
    std::vector<HandlerDeclaration> handlers = {};
    std::vector<SatelliteDeclaration> satellites = {};
};

}  // namespace zelva::forms
