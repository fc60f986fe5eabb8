/*
 * Links one company to an employee through a cached query that is opened on a single link row.
 * PreparaDetalhe remembers the employee, then opens the row asked for or starts a new one. The
 * company code is typed or picked in a search, and dbeEmpresaExit keeps the name label in step
 * with it. GravaDados numbers the row, applies it and gives the key to the opener's callback. The
 * registration at the end opens the dialog on a row that already exists.
 */
#include "entities/roles/U_Entidade2_Funcionario_Empresa.h"

#include <QLabel>
#include <QToolButton>

#include "entities/registry/DemonstracaoEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kEmpresa{
    .datasets =
        {{.name = "qryEmpresa",
          .sql = "SELECT /*PRG #4375*/ SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_EMPRESA, CODIGO_FUNCIONARIO\n"
                 "  FROM ZELVA_RH.FUNCIONARIO_EMPRESA\n"
                 " WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO\n"
                 "   AND SEQUENCIAL_FUNCIONARIO_EMPRESA = :SEQUENCIAL_FUNCIONARIO_EMPRESA",
          .params = "CODIGO_FUNCIONARIO;SEQUENCIAL_FUNCIONARIO_EMPRESA",
          .update = "usqlEmpresa",
          .insertSql = "INSERT /*PRG #4375*/ INTO ZELVA_RH.FUNCIONARIO_EMPRESA (SEQUENCIAL_FUNCIONARIO_EMPRESA,\n"
                       "       CODIGO_FUNCIONARIO, CODIGO_EMPRESA)\n"
                       "VALUES (:SEQUENCIAL_FUNCIONARIO_EMPRESA, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA)",
          .modifySql = "UPDATE /*PRG #4375*/ ZELVA_RH.FUNCIONARIO_EMPRESA SET CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                       " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA",
          .deleteSql = "DELETE /*PRG #4375*/ FROM ZELVA_RH.FUNCIONARIO_EMPRESA\n"
                       " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA",
          .cachedUpdates = true}},
    .dataSources = {{.name = "dsEmpresa", .dataset = "qryEmpresa"}},
    .controls = {{.name = "dbeEmpresa", .row = 0, .dataSource = "dsEmpresa", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 70, .lookup = "btnEmpresa"},
                 {.name = "btnEmpresa", .kind = Kind::LookupButton, .row = 0, .column = 1},
                 {.name = "lblEmpresa", .kind = Kind::Label, .row = 0, .column = 2, .width = 300}},
    .handlers = {{.control = "qryEmpresa", .event = Event::OnNewRecord, .handler = "qryEmpresaNewRecord"},
                 {.control = "dbeEmpresa", .event = Event::Exit, .handler = "dbeEmpresaExit"}},
};
// clang-format on

}  // namespace

// Build ties the names declared in kEmpresa to the members listed here. It has to run before the
// rest of the body, because the control pointers have no initial value and the lines after it
// already use them.
TF_Entidade2_Funcionario_Empresa::TF_Entidade2_Funcionario_Empresa(QWidget* parent)
    : TF_Entidade2_Funcionario_Registro("F_Entidade2_Funcionario_Empresa", QStringLiteral("Detalhes Empresa"), parent)
{
    forms::FormBuilder(kEmpresa).Build(
        *this, {ZELVA_MEMBER(qryEmpresa), ZELVA_MEMBER(usqlEmpresa), ZELVA_MEMBER(dsEmpresa), ZELVA_MEMBER(dbeEmpresa),
                ZELVA_MEMBER(btnEmpresa), ZELVA_MEMBER(lblEmpresa), ZELVA_MEMBER(qryEmpresaNewRecord),
                ZELVA_MEMBER(dbeEmpresaExit)});
    btnEmpresa->OpensFrom(dbeEmpresa);
    ConnectHandler(btnEmpresa, &QToolButton::clicked, this, [this] {
        const QVariant codigo = EscolheNaPesquisa(
            QStringLiteral("SELECT /*PRG #4375*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\""
                           " FROM ZELVA_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE :WordSearch ORDER BY RAZAO_SOCIAL"),
            2, true);
        // A search that ends without a code returns before Edit, so the record is neither changed
        // nor put into edit.
        if (codigo.isNull() || !codigo.isValid())
            return;
        if (!emEdicao())
            qryEmpresa.Edit();
        qryEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigo.toInt());
        dbeEmpresaExit();
    });
    // The name follows data changes as well as the edit losing focus, so a reopened query or a
    // code assigned by the search is covered too. dbeEmpresaExit writes the label and no field, so
    // it can be called from here without changing the data again.
    dsEmpresa.OnDataChange = [this](TDataSource&, TField*) { dbeEmpresaExit(); };
    defineRegistro(qryEmpresa, dsEmpresa);
    setDesignSize(QSize(480, 120));
}

void TF_Entidade2_Funcionario_Empresa::PreparaDetalhe(int CFunc, int CSeq, bool Insere)
{
    // Must be set before Insert, because qryEmpresaNewRecord copies it into the new row. The query
    // filters on both employee and key: novoRegistro passes -1 as the key and then relies on
    // Insert for the row to fill in.
    m_funcionario = CFunc;
    ReabreQuery(qryEmpresa, {{QStringLiteral("CODIGO_FUNCIONARIO"), CFunc},
                             {QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"), CSeq}});
    if (Insere)
        qryEmpresa.Insert();
}

// Fills in the owner alone. The key waits until GravaDados, so a new row that is given up takes no
// number from the sequence.
void TF_Entidade2_Funcionario_Empresa::qryEmpresaNewRecord(TQuery& q)
{
    q.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsInteger(m_funcionario);
}

void TF_Entidade2_Funcionario_Empresa::dbeEmpresaExit()
{
    // Cleared ahead of the early return, so a closed or empty query, or a blank code, can't leave
    // the previous company's name on show.
    lblEmpresa->clear();
    if (!qryEmpresa.Active() || qryEmpresa.IsEmpty())
        return;
    const QString codigo = qryEmpresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
    if (!codigo.isEmpty())
        lblEmpresa->setText(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                           QStringLiteral("CODIGO_EMPRESA"), QString(), codigo)
                                .toString());
}

bool TF_Entidade2_Funcionario_Empresa::GravaDados()
{
    TField& chave = qryEmpresa.FieldByName(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"));
    // The number must be in the field before aplica runs, since the INSERT takes the key from it.
    if (emEdicao())
        chave.SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_RH.SQ_FUNCIONARIO_EMPRESA")));
    aplica("ZELVA_RH.RH0586_0008", QStringLiteral("Esta empresa já está cadastrada."));
    // If aplica throws, this point isn't reached and the opener hears nothing. The test is needed
    // because calling an empty std::function throws.
    if (AtualizaLista)
        AtualizaLista(chave.AsInteger());
    return true;
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Funcionario_Empresa,
             {.caption = "Detalhes Empresa", .openedBy = "a página \"Empresas Permitidas\" do funcionário"}, [] {
                 auto dialogo =
                     std::make_unique<zelva::NoDetalheDemonstracao<zelva::TF_Entidade2_Funcionario_Empresa>>(9001);
                 // The link row is chosen first and its owner read from it, because PreparaDetalhe
                 // finds a row only when the two belong together. If the lowest key is 12 and its
                 // row names employee 40, the dialog opens with (40, 12, false). On an empty table
                 // MIN gives null, which toInt turns into 0.
                 const QVariant empresa = zelva::PegaValorConsulta(
                     QStringLiteral("SELECT MIN(SEQUENCIAL_FUNCIONARIO_EMPRESA) FROM ZELVA_RH.FUNCIONARIO_EMPRESA"));
                 const QVariant funcionario = zelva::PegaValorConsulta(
                     QStringLiteral("SELECT CODIGO_FUNCIONARIO FROM ZELVA_RH.FUNCIONARIO_EMPRESA"
                                    " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :S"),
                     {{QStringLiteral("S"), empresa}});
                 dialogo->PreparaDetalhe(funcionario.toInt(), empresa.toInt(), false);
                 return dialogo;
             })
