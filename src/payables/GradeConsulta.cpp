#include "payables/GradeConsulta.h"

#include <QLayout>

#include "frame/forms/C_Form.h"
#include "platform/database/Query.h"
#include "platform/ui/Grid.h"

namespace zelva {

TcxGridDBTableView* CriaGradeConsulta(TF_Single_Form& form, TQuery& query, const char* nome,
                                      const std::vector<ColunaConsulta>& colunas)
{
    auto* grade = new TcxGridDBTableView(&form);
    grade->setObjectName(QString::fromLatin1(nome));
    grade->SetDataSet(&query);
    grade->SetReadOnly(true);
    for (const ColunaConsulta& c : colunas)
        grade->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.caption), c.largura);
    form.layout()->addWidget(grade);
    return grade;
}

}  // namespace zelva
