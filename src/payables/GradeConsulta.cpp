/*
 * Builds a read-only grid bound to a query and puts it in a dialog or on one of its pages. Both
 * public overloads leave the grid itself to one helper and differ only in the layout that receives
 * it.
 */
#include "payables/GradeConsulta.h"

#include <QLayout>
#include <QVBoxLayout>

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

namespace zelva {

namespace {

TcxGridDBTableView* criaGrade(QWidget& dono, TQuery& query, const char* nome, const std::vector<ColunaConsulta>& colunas)
{
    auto* grade = new TcxGridDBTableView(&dono);
    grade->setObjectName(QString::fromLatin1(nome));
    grade->SetDataSet(&query);
    grade->SetReadOnly(true);
    for (const ColunaConsulta& c : colunas)
        grade->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura);
    return grade;
}

}  // namespace

TcxGridDBTableView* CriaGradeConsulta(TF_Single_Form& form, TQuery& query, const char* nome,
                                      const std::vector<ColunaConsulta>& colunas)
{
    TcxGridDBTableView* grade = criaGrade(form, query, nome, colunas);
    // The form must already have its layout here; unlike the page overload, none is created.
    form.layout()->addWidget(grade);
    return grade;
}

TcxGridDBTableView* CriaGradeConsulta(QWidget& pagina, TQuery& query, const char* nome,
                                      const std::vector<ColunaConsulta>& colunas)
{
    TcxGridDBTableView* grade = criaGrade(pagina, query, nome, colunas);
    // A QVBoxLayout built with the page as parent installs itself there, so a second call for the
    // page reuses it.
    auto* layout = pagina.layout() ? pagina.layout() : new QVBoxLayout(&pagina);
    layout->addWidget(grade);
    return grade;
}

}  // namespace zelva
