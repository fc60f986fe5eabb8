// Money goes from a field to a control, a routine, a printout or a file as
// Currency: outside src/platform no money column is read with AsFloat and
// no QDoubleSpinBox is built. A money column is one the schema declares
// with scale 2 (NUMBER(p,2)) or one named VALOR, VALOR_*, *_VALOR, SALDO*,
// TOTAL*, MULTA, MORA, JUROS, DESCONTO, DESCONTO_*, ABATIMENTO or
// *_ABATIMENTO. A value the system computes in double and stores as it
// comes (no amount, though its column may be one) is read with AsFloat only
// where the allow-list below says so and why. A line that reads with
// AsFloat a column it does not name must be in the allow-list below, which
// says why the number it reads is no amount.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "support/SourceScripts.h"

namespace zelva {
namespace {

struct Permitida {
    const char* arquivo;  // under the source folder
    const char* trecho;   // in the line's code
    const char* motivo;
};

// clang-format off
const Permitida kPermitidas[] = {
    // keys, codes and ids read as numbers
    {"src/edoc/server/ExportacoesEdoc.cpp", "q.Fields(0).AsFloat()", "the note's company code"},
    {"src/edoc/server/Tx2NFe.cpp", "const double idItem = q.Fields(chave).AsFloat()", "the note item's key"},
    {"src/logistics/transfer/TransferenciaEtiquetas.cpp", "Q_Le.Fields(1).AsFloat()", "the control row's source order"},
    {"src/logistics/transfer/TransferenciaEtiquetas.cpp", "Q_Le.Fields(2).AsFloat()", "the control row's destination order"},
    {"src/logistics/transfer/TransferenciaEtiquetas.cpp", "Q_Item_Pedido_Destino.Fields(0).AsFloat()",
     "the destination order item's key"},
    {"src/receivables/TituloReceberRegras.cpp", "codigo.AsFloat()", "a customer's, issuer's or agent's code"},
    {"src/receivables/U_Titulo_Receber_Novo_Detalhe_Campos.cpp", "cliente->Fields(2).AsFloat()", "the customer's entity id"},
    {"src/receivables/U_Titulo_Receber_Novo_Detalhe_Campos.cpp", "cedente->Fields(1).AsFloat()", "the assignor's entity id"},
    {"src/receivables/U_Titulo_Receber_Novo_Detalhe_Campos.cpp", "agente->Fields(1).AsFloat()", "the agent's entity id"},
    {"src/receivables/U_Titulo_Receber_Novo_Detalhe_Campos.cpp", "emitente->Fields(1).AsFloat()", "the issuer's entity id"},
    {"src/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.cpp", "Q_LocalizaTitulo.Fields(0).AsFloat()",
     "SEQUENCIAL_TITULO_RECEBER of the title found"},
    {"src/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.cpp", "correspondente.AsFloat()",
     "the corresponding bank account's key"},
    {"src/receivables/settlement/BaixaDesfazer.cpp", "titulos.push_back(q.Fields(0).AsFloat())", "the titles' keys"},
    {"src/receivables/settlement/TitulosLiquidados.cpp", "TitulosLiquidados::chave(", "the settlement's keys"},
    {"src/receivables/settlement/TitulosLiquidados.cpp", "campoDetalhe = ", "the settlement detail's keys"},
    {"src/receivables/settlement/TitulosLiquidados.cpp", "destinos.Fields(0).AsFloat()", "the converted titles' keys"},
    {"src/receivables/settlement/U_Recebimento_Titulo_Conversao.cpp", "lista.push_back(", "the conversion's keys"},
    {"src/purchasing/U_NotasEntrada.cpp", "lida.objetoCusto = objeto.AsFloat()", "the note's cost object's code"},
    {"src/purchasing/U_NotasEntrada.cpp", "std::optional<double>(campo.AsFloat())",
     "the note's customer, cost object and category codes"},
    {"src/payables/U_Titulo_Pagar.cpp", "fornecedor.Fields(1).AsFloat()", "the supplier's entity id"},
    {"src/payables/TituloPagarDetalhePesquisas.cpp", "PegaEntidadeAtiva(entidade.AsFloat())", "the supplier's entity id"},
    {"src/entities/customer/Entidade2ClienteComercial.cpp", "codigo.AsFloat()", "a commercial code"},
    {"src/entities/customer/Entidade2ClienteComercial.cpp", "atendimento.AsFloat()", "the kind of service's code"},
    {"src/entities/customer/Entidade2ClienteContabil.cpp", "categoria.AsFloat()", "the order category's code"},
    {"src/entities/customer/Entidade2ClienteExportacao.cpp", "layout.AsFloat()", "the export layout's code"},
    {"src/entities/registry/Entidade2DetalhePapeis.cpp", "InfoPapel(papel).coluna", "a role's id in the setup"},
    {"src/entities/registry/U_Entidade2.cpp", "InfoPapel(PapeisDasCaixas()[i]).coluna", "a role's id in the entity type"},
    {"src/entities/registry/U_Entidade2.cpp", "InfoPapel(TF_Entidade2::PapeisDasCaixas()[i]).coluna",
     "a role's id in the entity type"},
    // dates, days, quantities and counts
    {"src/boletos/registration/PlugBoleto.cpp", "vencimento->AsFloat()", "a certificate's expiry date as its day number"},
    {"src/boletos/checks/FaixaNossoNumero.cpp", "fim.AsFloat()", "the last number of a range of bank numbers"},
    {"src/receivables/credito/U_Simulador_Credito.cpp", "quantidade.AsFloat()", "a quantity of the crop"},
    {"src/boletos/generation/ObservacaoTitulo.cpp", "return f->AsFloat();",
     "the observation's days and percentages; its amounts go through quantia()"},
    {"src/boletos/registration/MontaJsonPlugBoleto.cpp", "v.numero = campo.AsFloat()",
     "a column of the service's layout as a JSON number: its text goes beside it"},
    {"src/bankfiles/payment/CamposQuery.cpp", "CamposQuery::Numero(", "the bank files' numeric fields; amounts go through Valor()"},
    // rates and percentages, applied through Currency
    {"src/boletos/printouts/BoletosMatricial.cpp", "QStringLiteral(\"MORA\")).AsFloat()",
     "the daily rate VALOR is multiplied by (Currency::aplicaTaxa)"},
    {"src/receivables/settlement/U_Recebimento_Titulo.cpp", "t.descontoPercentual = ",
     "the early-payment discount, a percentage of the open value"},
    // values the system computes in double and stores as they come
    {"src/purchasing/U_NotasEntradaDetalheItem.cpp", "double emDouble(const TField& campo)",
     "the item's tax bases, rates and values and its unit cost, which the tax recomputation works in double"},
    {"src/purchasing/NotasEntradaItemControles.cpp", "return f->AsFloat();",
     "a tax edit's number as the item checks compare it with zero"},
    // a rate's edit: the amount edit keeps two decimals
    {"src/banking/U_Transferencia_Manual.cpp", "new QDoubleSpinBox",
     "the exchange rate of the transfer, to four decimals; its amount is a TcxDBCurrencyEdit"},
};
// clang-format on

// The names the schema declares NUMBER(p,2), upper case.
QSet<QString> colunasDeDuasCasas()
{
    static const QRegularExpression coluna(QStringLiteral(R"(\b([A-Za-z_][A-Za-z0-9_]*)\s+NUMBER\s*\(\s*\d+\s*,\s*2\s*\))"));
    QSet<QString> nomes;
    for (const QString& script : test::sourceScripts(QStringLiteral("db/schema"))) {
        QFile f(script);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = coluna.globalMatch(texto); m.hasNext();)
            nomes.insert(m.next().captured(1).toUpper());
    }
    return nomes;
}

bool dinheiro(const QString& nome, const QSet<QString>& duasCasas)
{
    static const QRegularExpression padrao(QStringLiteral(
        "^(VALOR(_.*)?|.*_VALOR|SALDO.*|TOTAL.*|MULTA|MORA|JUROS|DESCONTO(_.*)?|ABATIMENTO|.*_ABATIMENTO)$"));
    const QString n = nome.toUpper();
    return duasCasas.contains(n) || padrao.match(n).hasMatch();
}

// The line without its comment ("//" outside a string).
QString codigo(const QString& linha)
{
    bool texto = false;
    for (qsizetype i = 0; i + 1 < linha.size(); ++i) {
        if (linha[i] == u'"' && (i == 0 || linha[i - 1] != u'\\'))
            texto = !texto;
        else if (!texto && linha[i] == u'/' && linha[i + 1] == u'/')
            return linha.left(i);
    }
    return linha;
}

struct Achado {
    QString arquivo;
    int linha = 0;
    QString codigo;  // with the lines it chains from
    QString porque;
};

// Every read of a money column with AsFloat, every AsFloat of a column the
// line does not name, and every QDoubleSpinBox built, outside src/platform.
std::vector<Achado> achados()
{
    static const QRegularExpression leitura(QStringLiteral(R"((?<!Set)AsFloat\s*\()"));
    static const QRegularExpression nome(QStringLiteral(R"re("([A-Za-z_][A-Za-z0-9_]*)")re"));
    static const QRegularExpression continua(QStringLiteral(R"(^\s*(\.|->))"));
    static const QRegularExpression spinBox(
        QStringLiteral(R"(new\s+QDoubleSpinBox\b|<QDoubleSpinBox>\s*\(|^\s*QDoubleSpinBox\s+\w+\s*[({;])"));
    const QSet<QString> duasCasas = colunasDeDuasCasas();
    const QDir raiz(QStringLiteral(ZELVA_SOURCE_DIR));
    std::vector<Achado> r;
    QDirIterator it(raiz.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString arquivo = raiz.relativeFilePath(caminho);
        if (arquivo.startsWith(QLatin1String("src/platform/")))
            continue;
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = 0; i < linhas.size(); ++i) {
            const QString c = codigo(linhas[i]);
            if (spinBox.match(c).hasMatch())
                r.push_back({arquivo, i + 1, c.trimmed(), QStringLiteral("builds a QDoubleSpinBox (DataValueEdits)")});
            if (!leitura.match(c).hasMatch())
                continue;
            // A call chained from the line before takes that line's names.
            QString contexto = c;
            for (int j = i; j > 0 && continua.match(linhas[j]).hasMatch(); --j)
                contexto.prepend(codigo(linhas[j - 1]).trimmed());
            contexto = contexto.trimmed();
            QStringList nomes, dinheiros;
            for (auto m = nome.globalMatch(contexto); m.hasNext();) {
                const QString n = m.next().captured(1);
                nomes << n;
                if (dinheiro(n, duasCasas))
                    dinheiros << n;
            }
            if (!dinheiros.isEmpty())
                r.push_back({arquivo, i + 1, contexto,
                             QStringLiteral("reads the money column ") + dinheiros.join(QStringLiteral(", "))
                                 + QStringLiteral(" with AsFloat (AsCurrency)")});
            else if (nomes.isEmpty())
                r.push_back({arquivo, i + 1, contexto,
                             QStringLiteral("reads with AsFloat a column the line does not name")});
        }
    }
    return r;
}

TEST(MoneyReads, OutsideThePlatformMoneyIsReadAsCurrency)
{
    std::vector<int> usos(std::size(kPermitidas), 0);
    QStringList falhas;
    for (const Achado& a : achados()) {
        bool permitido = false;
        for (std::size_t k = 0; k < std::size(kPermitidas); ++k)
            if (a.arquivo == QLatin1String(kPermitidas[k].arquivo) && a.codigo.contains(QString::fromUtf8(kPermitidas[k].trecho))) {
                permitido = true;
                ++usos[k];
            }
        if (!permitido)
            falhas << a.arquivo + u':' + QString::number(a.linha) + QStringLiteral(": ") + a.porque + QStringLiteral("\n    ")
                          + a.codigo;
    }
    EXPECT_TRUE(falhas.isEmpty()) << "money read as a float, or a line of the allow-list missing:\n"
                                  << falhas.join(u'\n').toStdString();
    // An entry that matches nothing any more is taken out, so that the list
    // says only what the code still does.
    for (std::size_t k = 0; k < std::size(kPermitidas); ++k)
        EXPECT_GT(usos[k], 0) << "allow-list entry matches no line any more, remove it: " << kPermitidas[k].arquivo << ": "
                              << kPermitidas[k].trecho;
}

// The checks themselves: the names the rule calls money, and the reads it
// sees in a line.
TEST(MoneyReads, WhatCountsAsMoney)
{
    const QSet<QString> duasCasas = colunasDeDuasCasas();
    EXPECT_TRUE(duasCasas.contains(QStringLiteral("ACRESCIMO1"))) << "NUMBER(15,2) in the schema";
    for (const char* n :
         {"VALOR", "VALOR_ABERTO", "TOTAL_VALOR_LIQUIDO", "SALDO_ANTERIOR", "MULTA", "mora", "JUROS", "DESCONTO",
          "ABATIMENTO", "OUTRO_VALOR", "ACRESCIMO2", "DESCONTO_ABATIMENTO", "DESCONTO_DIARIO", "VALOR_ABATIMENTO"})
        EXPECT_TRUE(dinheiro(QString::fromLatin1(n), duasCasas)) << n;
    for (const char* n : {"SEQUENCIAL_TITULO_RECEBER", "PERCENTUAL_MORA_DIARIA", "JUROS_MULTA", "QUANTIDADE", "VALORES_X"})
        EXPECT_FALSE(dinheiro(QString::fromLatin1(n), duasCasas)) << n;
    EXPECT_EQ(codigo(QStringLiteral("a(\"//x\"); // b")), QStringLiteral("a(\"//x\"); "));
}

}  // namespace
}  // namespace zelva
