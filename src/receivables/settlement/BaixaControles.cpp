/*
 * Builds the small widgets of the settlement dialogs, runs the look-ups that fill their fields and
 * shows an account's data in its labels. The widget builders only set up and return a control
 * owned by the parent they are given; placing and connecting it is the caller's part. The account
 * look-up supplies its statement and passes through the general one, which alone writes to the
 * field.
 */
#include "receivables/settlement/BaixaControles.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "receivables/settlement/BaixaTitulos.h"

namespace zelva {

QLineEdit* CampoBaixa(QWidget* parent, const char* nome, int largura)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

DateEdit* DataBaixa(QWidget* parent, const char* nome)
{
    auto* d = new DateEdit(parent);
    d->setObjectName(QString::fromLatin1(nome));
    return d;
}

QToolButton* BotaoBaixa(QWidget* parent, const char* nome, const char* texto)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    // The caption is read as UTF-8 because it may carry accents, unlike the object name above it.
    b->setText(QString::fromUtf8(texto));
    return b;
}

QString TotalBaixa(Currency valor) { return FormatNumberMask(valor, QStringLiteral(",0.00")); }

bool PesquisaNoCampo(QLineEdit& campo, const QString& sql, int resultado, bool palavra,
                     const std::vector<std::pair<QString, QVariant>>& parametros)
{
    // A null choice returns before the field is touched, so a cancelled search keeps the text
    // already there.
    const QVariant escolhido = EscolheNaPesquisa(sql, resultado, palavra, parametros);
    if (escolhido.isNull())
        return false;
    campo.setText(escolhido.toString());
    return true;
}

bool PesquisaContaRecebimento(QLineEdit& campo, int tipoBaixa)
{
    // Column 1 is the account number that goes into the field, while the list is ordered by column
    // 2, the name. The outer join keeps accounts without an agency; an account without a matching
    // bank is not listed.
    return PesquisaNoCampo(campo,
                           QStringLiteral("SELECT C.numero_conta \"Conta\", C.nome_conta \"Nome\", A.nome_agencia \"Agência\","
                                          " B.nome \"Banco\"\n"
                                          "  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B\n"
                                          " WHERE A.sequencial_agencia(+) = C.sequencial_agencia AND B.codigo_banco = C.codigo_banco\n"
                                          "   AND C.Ativa = 'S' AND UPPER(C.nome_conta) LIKE :WordSearch\n"
                                          "   AND zelva_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa,"
                                          " c.sequencial_conta_corrente) = 1\n"
                                          " ORDER BY 2"),
                           1, true, {{QStringLiteral("tipo_baixa"), tipoBaixa}});
}

void LinhaContaCorrente::Mostra(const ContaRecebimento& conta) const
{
    nome->setText(conta.nome);
    banco->setText(conta.banco);
    nomeBanco->setText(conta.nomeBanco);
    agencia->setText(conta.agencia);
    nomeAgencia->setText(conta.nomeAgencia);
}

}  // namespace zelva
