#pragma once

#include <vector>

#include <QString>

class QWidget;

namespace zelva {

class TF_Single_Form;
class TQuery;
class TcxGridDBTableView;

// A column of a consultation grid: field, caption, width.
struct ColunaConsulta {
    const char* campo;
    const char* caption;
    int largura;
};

// The read-only grid of the small consultation dialogs of the approval
// screen, over their query, placed under the form's tool bar.
TcxGridDBTableView* CriaGradeConsulta(TF_Single_Form& form, TQuery& query, const char* nome,
                                      const std::vector<ColunaConsulta>& colunas);
// The same grid alone on a page of the dialog (a tab), which it fills.
TcxGridDBTableView* CriaGradeConsulta(QWidget& pagina, TQuery& query, const char* nome,
                                      const std::vector<ColunaConsulta>& colunas);

}  // namespace zelva
