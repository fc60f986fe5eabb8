#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

const char* const kSuplentes = "FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_VEN.ENTIDADE E"
                               " WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND R.TIPO_AGENTE = 'P'";

}  // namespace

TF_Entidade2_Representante_Detalhe_Suplente::TF_Entidade2_Representante_Detalhe_Suplente(
    TF_Entidade2_Representante& representante, QWidget* parent)
    : TF_DetailGrid2(parent), Representante(representante)
{
    setObjectName(QStringLiteral("F_Entidade2_Representante_Detalhe_Suplente"));
    setWindowTitle(QStringLiteral("Detalhes Suplente"));
    TDataSource* s = &representante.DS_Suplente;
    dbeSuplente = criaCampo<TDBEdit>(this, "dbeSuplente", s, "CODIGO_SUPLENTE");
    dbeSuplente->setMaximumWidth(80);
    sbSuplente = new LookupButton(this, "sbSuplente");
    dbtNome = criaCampo<TDBText>(this, "dbtNome", s, "RAZAO_SOCIAL");
    dbtNome->setMinimumWidth(240);
    dbtFone = criaCampo<TDBText>(this, "dbtFone", s, "FONE");
    dbtCelular = criaCampo<TDBText>(this, "dbtCelular", s, "FONE_CELULAR");
    dbtEmail = criaCampo<TDBText>(this, "dbtEmail", s, "E_MAIL");
    dbeDataInicial = criaCampo<TDBDateEdit>(this, "dbeDataInicial", s, "DATA_INICIAL");
    dbeDataFinal = criaCampo<TDBDateEdit>(this, "dbeDataFinal", s, "DATA_FINAL");
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Suplente"), criaLinha({dbeSuplente, sbSuplente, dbtNome}));
    campos->addRow(QStringLiteral("Telefone"), dbtFone);
    campos->addRow(QStringLiteral("Celular"), dbtCelular);
    campos->addRow(QStringLiteral("E-Mail"), dbtEmail);
    campos->addRow(QStringLiteral("Período"), criaLinha({dbeDataInicial, new QLabel(QStringLiteral("a"), this), dbeDataFinal}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(500, 240));

    dbeSuplente->OnExit = [this](QObject*) { dbeSuplenteExit(); };
    AtalhoPesquisa(dbeSuplente, sbSuplente);
    ConnectHandler(sbSuplente, &QToolButton::clicked, this, [this] { sbSuplenteClick(); });
    FirstTabField = dbeSuplente;
}

void TF_Entidade2_Representante_Detalhe_Suplente::FormShow()
{
    FirstTabField = dbeSuplente;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Representante_Detalhe_Suplente::dbeSuplenteExit()
{
    TQuery& s = Representante.Q_Suplente;
    const std::vector<QVariant> suplente =
        PegaLinhaConsulta(QStringLiteral("SELECT R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL ") + QString::fromLatin1(kSuplentes)
                              + QStringLiteral(" AND R.CODIGO_REPRESENTANTE = :CODIGO_SUPLENTE"),
                          {{QStringLiteral("CODIGO_SUPLENTE"), s.FieldByName(QStringLiteral("CODIGO_SUPLENTE")).AsFloat()}});
    if (suplente.empty()) {
        MessageDlg(QStringLiteral("Suplente Inválido !"), mtError, {mbOK});
        dbeSuplente->setFocus();
        Abort();
    }
    const char* const campos[] = {"RAZAO_SOCIAL", "FONE", "FONE_CELULAR", "E_MAIL"};
    for (std::size_t i = 0; i < std::size(campos); ++i)
        PoeDescricao(s, QString::fromLatin1(campos[i]), suplente.at(i));
}

void TF_Entidade2_Representante_Detalhe_Suplente::sbSuplenteClick()
{
    dbeSuplente->setFocus();
    const QVariant suplente = PesquisaCodigo(
        QStringLiteral("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\" ") + QString::fromLatin1(kSuplentes)
            + QStringLiteral(" AND UPPER(R.RAZAO_SOCIAL) LIKE :WordSearch"
                             " AND R.CODIGO_REPRESENTANTE NOT IN (SELECT S.CODIGO_SUPLENTE FROM ZELVA_FIN.SUPLENTE S"
                             "  WHERE S.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE) ORDER BY R.RAZAO_SOCIAL"),
        1, {{QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}}, true);
    PoeCodigoEscolhido(Representante.Q_Suplente, QStringLiteral("CODIGO_SUPLENTE"), suplente, [this] { dbeSuplenteExit(); });
}

}  // namespace zelva

// The substitute of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Suplente, {.caption = "Detalhes Suplente", .openedBy = "os botões da lista de suplentes do agente"}, [] {
    return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Suplente>>(&zelva::TF_Entidade2_Representante::Q_Suplente);
})
