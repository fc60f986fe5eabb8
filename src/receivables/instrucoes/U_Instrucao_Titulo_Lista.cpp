// Adding titles to the instruction list of the collection instructions
// screen and taking them off it.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include "frame/ScreenControls.h"
#include "platform/core/DisplayFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "receivables/InstrucaoTituloRegras.h"
#include "receivables/instrucoes/U_Instrucao_Titulo.h"
#include "receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

namespace zelva {
namespace {

// What a multi-title addition gives every title.
struct ValoresComuns {
    // Whole days in the species case; otherwise the DATA the dialog left in the row.
    TDateTime data = 0;
    QString complemento;
    QString observacao;
};

// Lets the field names stay plain literals; they are ASCII, so Latin-1 reads them unchanged.
TField& campo(TQuery& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

// The complement edit of the dialog as the instruction's kind wants it.
void TF_Instrucao_Titulo::preparaLinha(const Instrucao& instrucao)
{
    // One lookup on the instruction's complement and its type decides the mask, whether the edit
    // takes input, whether it is read-only and whether a point is filled in.
    const ComplementoInstrucao c = ComplementoPorTipo(instrucao.complemento, instrucao.tipoComplemento);
    TDBMaskEdit* edit = F_Instrucao_Titulo_Detalhe->DBEdit1;
    edit->SetEditMask(c.mascara);
    edit->setEnabled(c.editavel);
    edit->SetReadOnly(c.somenteLeitura);
    setBackground(edit, c.editavel ? palette().color(QPalette::Base) : menuColour());
    // This writes into the current row of Q_Instrucao, so the row must already be appended when
    // preparaLinha runs; both callers in b_adicionaClick append first.
    if (c.ponto)
        campo(Q_Instrucao, "COMPLEMENTO").SetAsString(QStringLiteral("."));
}

// The current title of the title list into the current list row.
void TF_Instrucao_Titulo::preencheLinha()
{
    // Q_Instrucao must be on a freshly appended row and Q_Titulo on the title wanted; nothing is
    // posted here, so the caller can still change or cancel the row.
    campo(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER").SetAsFloat(campo(Q_Titulo, "Chave").AsFloat());
    campo(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA").SetAsString(Edit_Instrucao->text().trimmed());
    campo(Q_Instrucao, "DATA").SetAsDateTime(std::trunc(Date()));
    campo(Q_Instrucao, "DESCRICAO_INSTRUCAO").SetAsString(Lb_Instrucao->text());
    // The species counts only while its edit is enabled. A disabled or blank edit stores null
    // rather than an empty text.
    const QString especie = Edit_Especie->isEnabled() ? Edit_Especie->text().trimmed() : QString();
    if (especie.isEmpty())
        campo(Q_Instrucao, "ID_ESPECIE_COBRANCA").Clear();
    else
        campo(Q_Instrucao, "ID_ESPECIE_COBRANCA").SetAsString(especie);
    campo(Q_Instrucao, "NUMERO_TITULO").SetAsString(campo(Q_Titulo, "Numero").AsString());
    campo(Q_Instrucao, "NUMERO_TITULO_BANCO").SetAsString(campo(Q_Titulo, "NUMERO_TITULO_BANCO").AsString());
    campo(Q_Instrucao, "DATA_VENCIMENTO").SetValue(campo(Q_Titulo, "Vencimento").Value());
    campo(Q_Instrucao, "VALOR").SetAsCurrency(campo(Q_Titulo, "Valor").AsCurrency());
    // Longer names are cut: one of 45 characters loses its last five.
    campo(Q_Instrucao, "FAVORECIDO").SetAsString(campo(Q_Titulo, "Favorecido").AsString().left(40));
    // isVisibleTo(this) tells whether the panel is shown within the form, whatever the state of
    // the form itself. A hidden panel means no account, and the column is cleared.
    if (pnlContaCorrente->isVisibleTo(this))
        campo(Q_Instrucao, "SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(contaCorrenteSelecionada.getSequencialContaCorrente());
    else
        campo(Q_Instrucao, "SEQUENCIAL_CONTA_CORRENTE").Clear();
    // With devolucao at 1 the complement is computed from the title's value, rebate and open
    // value, and replaces what preparaLinha may have put there.
    if (devolucao == 1)
        campo(Q_Instrucao, "COMPLEMENTO")
            .SetAsString(ComplementoDevolucao(Confirmacao.devolucaoEmCurso,
                                              {campo(Q_Titulo, "Valor").AsCurrency(), campo(Q_Titulo, "ABATIMENTO").AsCurrency(),
                                               campo(Q_Titulo, "VALOR_ABERTO").AsCurrency()}));
}

// Adds the selected titles to the list, each as a posted row. The dialog is shown at most once,
// before any row is posted, so refusing it leaves the list as it was.
void TF_Instrucao_Titulo::b_adicionaClick()
{
    // The account is settled before a row is appended, so a failed search leaves nothing to
    // cancel.
    if (pnlContaCorrente->isVisibleTo(this) && !PesquisaContaCorrente(false))
        return;
    const std::optional<Instrucao> instrucao = leInstrucao(false);
    if (!instrucao)
        return;
    // An enabled species edit means the species is itself the complement; the detail dialog is
    // then skipped.
    const bool alteraEspecie = Edit_Especie->isEnabled();
    Q_Instrucao.Append();
    preparaLinha(*instrucao);

    std::vector<int> selecionados;
    // The model promises no order for the selected rows, so they are sorted below to add the
    // titles in list order.
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        selecionados.push_back(i.row());
    std::sort(selecionados.begin(), selecionados.end());

    // With no row or one row selected, the title is the one Q_Titulo stands on; the collected row
    // numbers are not used.
    if (selecionados.size() < 2) {
        preencheLinha();
        if (alteraEspecie) {
            campo(Q_Instrucao, "COMPLEMENTO").SetAsString(Edit_Especie->text().trimmed());
            campo(Q_Instrucao, "OBSERVACAO").SetAsString(QStringLiteral("."));
        } else if (ShowModal(*F_Instrucao_Titulo_Detalhe) != mrOk) {
            Q_Instrucao.Cancel();
            atualizaTotal();
            return;
        }
        Q_Instrucao.Post();
        // Post leaves the new row current, so VALOR is still that of the title just added.
        valor_total += campo(Q_Instrucao, "VALOR").AsCurrency();
    } else {
        // Only the date is filled before the dialog, as no single title stands for the whole
        // selection; the loop fills the rest title by title.
        campo(Q_Instrucao, "DATA").SetAsDateTime(std::trunc(Date()));
        ValoresComuns comuns;
        if (alteraEspecie) {
            comuns = {std::trunc(Date()), Edit_Especie->text().trimmed(), QStringLiteral(".")};
        } else {
            if (ShowModal(*F_Instrucao_Titulo_Detalhe) != mrOk) {
                Q_Instrucao.Cancel();
                atualizaTotal();
                return;
            }
            // Kept outside the dataset because every further Append starts a new row without these
            // values.
            comuns = {campo(Q_Instrucao, "DATA").AsDateTime(), campo(Q_Instrucao, "COMPLEMENTO").AsString(),
                      F_Instrucao_Titulo_Detalhe->DBMemo1->toPlainText()};
        }
        // Keeps the bound controls from following Q_Titulo while the loop moves it from title to
        // title.
        Q_Titulo.DisableControls();
        for (std::size_t n = 0; n < selecionados.size(); ++n) {
            // Grid rows count from 0 and records from 1: row 4 is record 5.
            Q_Titulo.SetRecNo(selecionados[n] + 1);
            preencheLinha();
            // Written after preencheLinha, which sets DATA to today and would otherwise overwrite
            // the date chosen in the dialog.
            campo(Q_Instrucao, "DATA").SetAsDateTime(comuns.data);
            campo(Q_Instrucao, "COMPLEMENTO").SetAsString(comuns.complemento);
            campo(Q_Instrucao, "OBSERVACAO").SetAsString(comuns.observacao);
            Q_Instrucao.Post();
            valor_total += campo(Q_Instrucao, "VALOR").AsCurrency();
            // The first row was appended before the loop, so three titles need only two more
            // Appends for their three Posts. Appending after the last one would leave an unposted
            // row.
            if (n + 1 < selecionados.size()) {
                Q_Instrucao.Append();
                preparaLinha(*instrucao);
            }
        }
        Q_Titulo.EnableControls();
    }
    // Runs after the loop, never inside it: the collected positions count within Q_Titulo as it
    // stood when the user selected.
    if (devolucao != 1)
        Montar_SQL_Titulo();
    atualizaTotal();
}

void TF_Instrucao_Titulo::b_removeClick()
{
    if (Q_Instrucao.IsEmpty())
        return;
    // Subtracted before Delete, while the row to be removed is still the current one.
    valor_total -= campo(Q_Instrucao, "VALOR").AsCurrency();
    Q_Instrucao.Delete();
    Montar_SQL_Titulo();
    atualizaTotal();
}

// Walks the whole dataset and leaves it past its last row, so a caller that needs a particular
// current row must position it again. An empty list gives an empty result.
QList<LinhaListaInstrucao> TF_Instrucao_Titulo::linhasDaLista()
{
    QList<LinhaListaInstrucao> linhas;
    for (Q_Instrucao.First(); !Q_Instrucao.Eof(); Q_Instrucao.Next()) {
        LinhaListaInstrucao l;
        l.SEQUENCIAL_TITULO_RECEBER = campo(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER").Value();
        l.NUMERO_TITULO = campo(Q_Instrucao, "NUMERO_TITULO").AsString();
        l.NUMERO_TITULO_BANCO = campo(Q_Instrucao, "NUMERO_TITULO_BANCO").AsString();
        l.DATA_VENCIMENTO = campo(Q_Instrucao, "DATA_VENCIMENTO").Value();
        l.VALOR = campo(Q_Instrucao, "VALOR").AsCurrency();
        l.FAVORECIDO = campo(Q_Instrucao, "FAVORECIDO").AsString();
        l.CODIGO_INSTRUCAO_COBRANCA = campo(Q_Instrucao, "CODIGO_INSTRUCAO_COBRANCA").Value();
        l.DATA = campo(Q_Instrucao, "DATA").AsDateTime();
        l.USUARIO = campo(Q_Instrucao, "USUARIO").Value();
        l.COMPLEMENTO = campo(Q_Instrucao, "COMPLEMENTO").AsString();
        l.DESCRICAO_INSTRUCAO = campo(Q_Instrucao, "DESCRICAO_INSTRUCAO").AsString();
        l.ID_ESPECIE_COBRANCA = campo(Q_Instrucao, "ID_ESPECIE_COBRANCA").Value();
        l.OBSERVACAO = campo(Q_Instrucao, "OBSERVACAO").AsString();
        l.SEQUENCIAL_CONTA_CORRENTE = campo(Q_Instrucao, "SEQUENCIAL_CONTA_CORRENTE").Value();
        linhas.append(l);
    }
    return linhas;
}

// The adding and removing methods keep valor_total by difference: 100.00 plus a title of 50.00 is
// 150.00, and 100.00 again once it is removed. An empty list resets it to zero here. Both buttons
// need at least one row.
void TF_Instrucao_Titulo::atualizaTotal()
{
    if (Q_Instrucao.IsEmpty())
        valor_total = Currency();
    Label6->setText(FormatNumberMask(valor_total, QStringLiteral("0.00")));
    b_remove->setEnabled(!Q_Instrucao.IsEmpty());
    b_confirmar->setEnabled(b_remove->isEnabled());
}

}  // namespace zelva
