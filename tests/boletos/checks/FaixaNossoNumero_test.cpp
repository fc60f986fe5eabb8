/*
 * Checks when a range of bank numbers is reported as ending or as run out, and the text the user
 * gets. The verdict and the message are separate results: the message may say the range is over
 * while esgotada is still false. faixa() fills the input with a fixed bank and account, so the
 * cases differ just in mode, numbers, flag and margin.
 */
#include "boletos/checks/FaixaNossoNumero.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"

using namespace zelva::boletos;

namespace {

FaixaNossoNumero faixa(const char* modo, double atual, std::optional<double> fim, int flag, double margem)
{
    FaixaNossoNumero f;
    f.modo = QLatin1String(modo);
    f.atual = atual;
    f.nomeBanco = QStringLiteral("Caixa Econômica Federal");
    f.nomeConta = QStringLiteral("55501-2 (Caixa 55501)");
    f.fim = fim;
    // QString::number keeps six significant digits for a double, so an end of 1000000 would read
    // "1e+06" in the message; ends used here must stay shorter.
    if (fim)
        f.fimTexto = QString::number(*fim);
    f.flagMensagem = flag;
    f.quantidadeResta = margem;
    return f;
}

}  // namespace

TEST(FaixaNossoNumero, RunOutAboutToAndQuiet)
{
    // The warning depends on current plus margin reaching the end: 95 + 5 = 100 warns, 95 + 4 = 99
    // does not. The run-out message comes even with flag 0 and margin 0.
    const struct {
        const char* caso;
        FaixaNossoNumero faixa;
        bool esgotada;
        const char* inicio;  // nullptr: no message
    } casos[] = {
        {"end 100, current 99: the last number is still usable", faixa("B", 99, 100, 0, 0), false,
         "A faixa de nosso-número acabou!\r"},
        {"end 100, current 100: run out", faixa("B", 100, 100, 0, 0), true, "A faixa de nosso-número acabou!\r"},
        {"end 100, current 95, margin 5, flag 1", faixa("B", 95, 100, 1, 5), false,
         "A faixa de nosso-número atual está acabando!!\r"},
        {"the same with flag 0", faixa("B", 95, 100, 0, 5), false, nullptr},
        {"the same with margin 4", faixa("B", 95, 100, 1, 4), false, nullptr},
        {"no range end", faixa("B", 1000000, std::nullopt, 1, 5), false, nullptr},
        {"per account names the account", faixa("C", 100, 100, 0, 0), true,
         "A faixa de nosso-número da conta corrente 55501-2 (Caixa 55501) acabou!\r"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const AvisoFaixa aviso = AvaliaFaixaNossoNumero(c.faixa);
        EXPECT_EQ(aviso.esgotada, c.esgotada);
        if (c.inicio)
            EXPECT_TRUE(aviso.mensagem.startsWith(QString::fromUtf8(c.inicio))) << aviso.mensagem.toStdString();
        else
            EXPECT_EQ(aviso.mensagem, QString());
    }
}

TEST(FaixaNossoNumero, TheWholeMessage)
{
    // The message shows the next number to be used, not the current one: 995 is told as 996.
    EXPECT_EQ(AvaliaFaixaNossoNumero(faixa("C", 995, 1000, 1, 5)).mensagem,
              QStringLiteral("A faixa de nosso-número atual da conta corrente 55501-2 (Caixa 55501) está acabando!!\r"
                             "Nosso-Número: \r Atual  -> 996\r Limite -> 1000\r\r"
                             "Entre em contato com o Banco Caixa Econômica Federal, para obter uma nova faixa."));
}
