/*
 * Copies a bar-code type and its field rows to a destination bank that the user picks. The opener
 * fills in the origin through public fields after construction, and the origin labels are for
 * display only. The destination is typed or searched, and its name is shown beside it as a help;
 * OK reads the text again and looks the bank up itself before copying. The copy is one anonymous
 * block prepared in the constructor, which OK binds and runs inside a transaction.
 */
#include "banking/U_Copia_Config_Boleto.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The destination bank typed, when it is a whole number.
std::optional<qint64> codigoDigitado(const QLineEdit& edit)
{
    // Covers text that is empty or no number as well as text out of range: " 237 " gives 237,
    // while "" and "12a" give no value. Callers can so tell a missing code from a typed 0.
    bool ok = false;
    const qint64 codigo = edit.text().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(codigo) : std::nullopt;
}

}  // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(QWidget* parent)
    : TFilter(parent),
      L_BancoOrigem(new QLabel(this)),
      L_TipoCodBarOrigem(new QLabel(this)),
      edtBanco(new QLineEdit(this)),
      b_banco(new LookupButton(this, "b_banco")),
      Label36(new QLabel(this)),
      Q_ExecCopia(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_Copia_Config_Boleto"));
    setWindowTitle(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    L_BancoOrigem->setObjectName(QStringLiteral("L_BancoOrigem"));
    L_TipoCodBarOrigem->setObjectName(QStringLiteral("L_TipoCodBarOrigem"));
    edtBanco->setObjectName(QStringLiteral("edtBanco"));
    // Limits typing to whole numbers from 0 to 9999. It does not apply to setText, so a code put
    // in by the search is not held to this range.
    edtBanco->setValidator(new QIntValidator(0, 9999, edtBanco));
    edtBanco->setMaximumWidth(80);
    Label36->setObjectName(QStringLiteral("Label36"));
    connect(b_banco, &QToolButton::clicked, this, [this] { b_bancoClick(); });
    connect(edtBanco, &QLineEdit::editingFinished, this, [this] { edtBancoExit(); });
    AtalhoPesquisa(edtBanco, b_banco);

    // Both inserts travel as one PL/SQL block, so a single ExecSQL runs them in order. The
    // destination and origin parameters each appear in both inserts under the same name and are
    // set once.
    Q_ExecCopia.SQL.Add(QStringLiteral("BEGIN"));
    Q_ExecCopia.SQL.Add(QStringLiteral("  INSERT /*PRG# 3564*/ INTO ZELVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)"));
    Q_ExecCopia.SQL.Add(QStringLiteral("  SELECT ZELVA_FIN.sq_tipo_codbar.NEXTVAL, :codigo_banco_destino, T.DESCRICAO"));
    Q_ExecCopia.SQL.Add(QStringLiteral("    FROM ZELVA_FIN.TIPO_CODBAR T"));
    Q_ExecCopia.SQL.Add(QStringLiteral("   WHERE T.ID_TIPO_CODBAR = :id_tipo_codbar_origem;"));
    Q_ExecCopia.SQL.Add(QStringLiteral("  INSERT /*PRG# 3564*/ INTO ZELVA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, CODIGO_BANCO,"));
    Q_ExecCopia.SQL.Add(QStringLiteral("         ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)"));
    // CURRVAL is the id that the first insert drew with NEXTVAL in this session, which ties the
    // copied field rows to the new type. The type must therefore be inserted first.
    Q_ExecCopia.SQL.Add(QStringLiteral("  SELECT ZELVA_FIN.sq_config_boleto.NEXTVAL, ZELVA_FIN.sq_tipo_codbar.CURRVAL, :codigo_banco_destino,"));
    Q_ExecCopia.SQL.Add(QStringLiteral("         C.ORDEM, C.DESCRICAO, C.NOME_CAMPO, C.POSICAO, C.TAMANHO, C.TIPO"));
    Q_ExecCopia.SQL.Add(QStringLiteral("    FROM ZELVA_FIN.CONFIG_BOLETO C"));
    Q_ExecCopia.SQL.Add(QStringLiteral("   WHERE C.ID_TIPO_CODBAR = :id_tipo_codbar_origem"));
    Q_ExecCopia.SQL.Add(QStringLiteral("   ORDER BY C.TIPO, C.ORDEM;"));
    Q_ExecCopia.SQL.Add(QStringLiteral("END;"));

    auto* destino = new QHBoxLayout;
    destino->addWidget(edtBanco);
    destino->addWidget(b_banco);
    destino->addWidget(Label36, 1);
    auto* form = new QFormLayout;
    form->setContentsMargins(12, 12, 12, 12);
    form->addRow(QStringLiteral("Banco Origem"), L_BancoOrigem);
    form->addRow(QStringLiteral("Tipo CodBar"), L_TipoCodBarOrigem);
    form->addRow(QStringLiteral("Banco Destino"), destino);
    // The base constructor must have installed a QVBoxLayout, as the cast is not checked.
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    setDesignSize(QSize(520, 200));
}

void TF_Copia_Config_Boleto::b_bancoClick()
{
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(QStringLiteral("SELECT /*PRG# 3564*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO"));
    pesquisa.Query.SQL.Add(QStringLiteral(" WHERE nome like :wordsearch"));
    pesquisa.Query.SQL.Add(QStringLiteral(" ORDER BY NOME"));
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant codigo = pesquisa.Open();
    if (!codigo.isValid() || codigo.isNull())
        return;
    edtBanco->setText(codigo.toString());
    // setText does not emit editingFinished, so the name beside the code has to be refreshed by
    // hand.
    edtBancoExit();
}

void TF_Copia_Config_Boleto::edtBancoExit()
{
    const std::optional<qint64> codigo = codigoDigitado(*edtBanco);
    // A missing code and 0 both blank the name without a query. For a code with no bank, the
    // look-up's result is shown as text and no message appears; refusing it is left to B_OKClick.
    Label36->setText(codigo && *codigo != 0
                         ? PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                          QString(), *codigo)
                               .toString()
                         : QString());
}

void TF_Copia_Config_Boleto::B_OKClick()
{
    const std::optional<qint64> codigo = codigoDigitado(*edtBanco);
    // The && keeps *codigo from being read when the text is no number; past the check below,
    // codigo is known to hold a value.
    const bool existe = codigo
                        && PegaValorCampo(QStringLiteral("ZELVA_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"),
                                          QStringLiteral("CODIGO_BANCO"), QString(), *codigo)
                               .isValid();
    if (!existe) {
        MessageBox(QStringLiteral("Banco Destino informado (") + edtBanco->text() + QStringLiteral(") não encontrado !\r")
                       + QStringLiteral("Informe um Banco válido!"),
                   QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
        edtBanco->setFocus();
        // Returns without a modal result, so the user can correct the code and press OK again.
        return;
    }
    TDatabase& database = Q_ExecCopia.Database();
    // A transaction already open on this database is joined, not nested; the commit or rollback
    // below then ends that one, with whatever else it holds.
    if (!database.InTransaction())
        database.StartTransaction();
    try {
        Q_ExecCopia.ParamByName(QStringLiteral("codigo_banco_destino")).SetAsInteger(*codigo);
        // The origin id is kept as a double and cut to a whole number for the bind: 1.0 becomes 1.
        Q_ExecCopia.ParamByName(QStringLiteral("id_tipo_codbar_origem")).SetAsInteger(qint64(idTipoCodBarOrigem));
        Q_ExecCopia.ExecSQL();
    } catch (const std::exception& e) {
        // Undone before it is told: no other session waits on the message.
        if (database.InTransaction())
            database.Rollback();
        MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\r") + QString::fromUtf8(e.what()),
                   QString::fromUtf8(kCaptionAdvertencia), MB_OK | MB_ICONWARNING);
    }
    // After a failed copy the rollback has already ended the transaction, so this commits only a
    // copy that ran through.
    if (database.InTransaction())
        database.Commit();
    SetModalResult(mrOk);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Copia_Config_Boleto,
             {.caption = "Copiar Configuração do Boleto de um Banco para Outro", .openedBy = "o botão Copia da aba Tipos de Códigos de Barra do banco"},
             [] {
                 // The constructor takes no origin, so it is set here field by field. Only
                 // idTipoCodBarOrigem decides which type is copied; the label texts must be kept
                 // in step with it by hand.
                 auto copia = std::make_unique<zelva::TF_Copia_Config_Boleto>();
                 copia->codigoBancoOrigem = 237;
                 copia->idTipoCodBarOrigem = 1;
                 copia->L_BancoOrigem->setText(QStringLiteral("237 - Banco Bradesco S.A."));
                 copia->L_TipoCodBarOrigem->setText(QStringLiteral("1 - Boleto de cobrança"));
                 return copia;
             })
