#include "payables/CompanheirosDemonstracao.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/DataValueEdits.h"

namespace zelva {

TituloCompanheirosDemonstracao::TituloCompanheirosDemonstracao() : m_lista(std::make_unique<TF_Titulo_Pagar>())
{
    constexpr int kTituloDemonstracao = 2020;
    TQuery& titulos = m_lista->Q_TituloPagar;
    titulos.Close();
    titulos.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    titulos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kTituloDemonstracao);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulos.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    titulos.ParamByName(QStringLiteral("RETORNO_PAGFOR")).SetAsInteger(0);
    titulos.Open();
    editor().AtivaOuDesativa = false;
    editor().FormShow();
}

void TituloCompanheirosDemonstracao::prepara(TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada& form)
{
    form.AbreNota(editor().Q_NotaEntrada.IsEmpty()
                      ? QVariant(505)
                      : editor().Q_NotaEntrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
}

void TituloCompanheirosDemonstracao::prepara(TF_GerarParcelasContasPagar& form)
{
    form.Edit1->setText(QStringLiteral("3"));
    form.Label7->setText(FormatNumberMask(lista().Q_TituloPagar.FieldByName(QStringLiteral("VALOR")).AsFloat(),
                                          QStringLiteral("##,###,##0.00")));
    form.cxDateEdit1->setDate(editor().DBDateEdit2->date());
    form.DefinePrazo(TF_GerarParcelasContasPagar::ProjecaoDias);
}

}  // namespace zelva
