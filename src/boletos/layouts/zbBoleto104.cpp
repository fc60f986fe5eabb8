/*
 * Turns the standard drawing into bank 104's by moving, renaming, removing and adding elements,
 * then gives it to TBoleto, which builds the report from the result. Elements are found by name,
 * so the names used here must match those DesenhoPadrao gives them. The first loop treats the
 * headers of all four parts, the second the three grid parts, and the rest only the payer's
 * receipt and the bar code.
 */
#include "boletos/layouts/zbBoleto104.h"

namespace zelva::boletos {
namespace {

struct Caixa { int left, top, width, height; };

DesenhoBoleto desenho104()
{
    DesenhoBoleto d = DesenhoPadrao();
    d.parte(QString::fromLatin1(kReciboSacado)).altura = 390;
    d.parte(QString::fromLatin1(kFichaCompensacao)).altura = 380;

    // One logo a part, over the bank's name.
    const Caixa logotipos[] = {{3, 3, 136, 32}, {1, 2, 134, 32}, {1, -1, 132, 32}, {1, 2, 132, 32}};
    const Caixa nomes[] = {{3, 15, 137, 16}, {0, 10, 136, 19}, {0, 1, 136, 30}, {0, 10, 136, 19}};
    for (int i = 0; i < 4; ++i) {
        Parte& parte = d.parte(QString::fromLatin1(kPartesBoleto[i].nome));
        // With the logos gone the bank's name is the first element of the part, which the
        // insertion at begin() + 1 below counts on.
        std::erase_if(parte.elementos, [](const Elemento& e) { return !e.logotipo.isEmpty(); });
        // This reference points into parte.elementos, so it must not be used after the insertion
        // below, which may move the elements.
        Elemento& nome = parte[NomeNaParte("txtNomeBanco", kPartesBoleto[i])];
        nome.left = nomes[i].left;
        nome.top = nomes[i].top;
        nome.width = nomes[i].width;
        nome.height = nomes[i].height;
        // Only the delivery receipt's name shrinks to 9 points; the grid parts keep 10.
        if (i == 0)
            nome.pontos = 9;
        const Caixa c = logotipos[i];
        Elemento logo = logotipo(NomeNaParte("imgNomeBanco", kPartesBoleto[i]),
                                 QStringLiteral("104"), c.left, c.top, c.width, c.height, Esticada);
        parte.elementos.insert(parte.elementos.begin() + 1, std::move(logo));
    }

    // The grid parts: no CIP, the bank's captions and columns.
    const int linhaDocumento[] = {83, 80, 84};  // the rules above the document, value and instruction rows
    // These repeat the heights passed to reguas for each part (83, 108, 132 on the payer's
    // receipt), so a rule moved there must be moved here too.
    const int linhaValor[] = {108, 104, 108};
    const int linhaInstrucoes[] = {132, 128, 132};
    for (int i = 0; i < 3; ++i) {
        const ParteBoleto& p = kPartesGrade[i];
        Parte& parte = d.parte(QString::fromLatin1(p.nome));
        const auto nome = [&p](const char* base) { return NomeNaParte(base, p); };
        // The registration part spells this name txtCip2, so the suffix rule does not reach it.
        parte.remove(i == 1 ? QStringLiteral("txtCip2") : nome("txtCIP"));
        parte.remove(QStringLiteral("QRLabel%1").arg(i + 1));
        parte[nome("lblLocalPagamento")].texto = QStringLiteral("Local de Pagamento");
        parte[nome("lblEspecieMoeda")].texto = QStringLiteral("Espécie Moeda");
        parte[nome("lblQuantidadeMoeda")].texto = QStringLiteral("Quantidade Moeda ");
        parte[nome("lblValorMoeda")].texto = QStringLiteral("xValor");
        parte[nome("lblValorDescontoAbatimento")].texto = QStringLiteral("(-) Desconto");
        parte[nome("lblOutrasDeducoes")].texto = QStringLiteral("(-) Outras Deduções/Abatimentos");
        // The payer's receipt has its own name for this caption, as nomeGrade gives it.
        parte[i == 0 ? QStringLiteral("lblValorMoraMulta") : nome("lblMoraMulta")].texto =
            QStringLiteral("(+) Mora/Multa/Juros");
        // The date now ends at 108, short of the new rule at 110, and the next column starts at
        // 113.
        for (const char* base : {"lblDataDocumento", "txtDataDocumento"})
            parte[nome(base)].width = 100;
        for (const char* base : {"lblNumeroDocumento", "txtNumeroDocumento", "lblCarteira", "txtCarteira"})
            parte[nome(base)].left = 113;
        for (const char* base : {"lblEspecieMoeda", "txtEspecieMoeda"}) {
            parte[nome(base)].left = 172;
            parte[nome(base)].width = 55;
        }
        // The old columns go before the new ones are drawn. The rule at 110 crosses both rows, the
        // one at 168 only the value row: in the compensation form they run from 84 for 48 pixels
        // and from 108 for 24.
        parte.removeVerticais({96, 125, 180});
        parte.vertical(110, linhaDocumento[i], linhaInstrucoes[i] - linhaDocumento[i]);
        parte.vertical(168, linhaValor[i], linhaInstrucoes[i] - linhaValor[i]);
        Elemento& instrucoes = parte[nome("txtInstrucoes")];
        instrucoes.pontos = 6;
        instrucoes.width = 500;
    }

    // The payer's receipt: the digitable line always, and the bank's service
    // lines under the receipt.
    Parte& recibo = d.parte(QString::fromLatin1(kReciboSacado));
    recibo.remove(QStringLiteral("txtLinhaDigitavel"));
    recibo.remove(QStringLiteral("lblReciboPagador"));
    Elemento& reciboSacado = recibo[QStringLiteral("lblReciboSacado")];
    reciboSacado.left = 581;
    reciboSacado.top = 1;
    reciboSacado.width = 125;
    reciboSacado.pontos = 9;
    recibo.insere(rotulo(QStringLiteral("txtLinhaDigitavel4"), 224, 16, 481, 19, 12, Centro),
                  QStringLiteral("lblLocalPagamento"));
    // The memo covers 343 to 379, where the standard cut line ran; hence the cut at 385 and the
    // part height of 390.
    recibo.insere(memo(QStringLiteral("QRMemo1"), 43, 343, 633, 36, 7, Centro,
                       QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                                      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                                      "Ouvidoria: 0800 725 7474    www.caixa.gov.br")),
                  QStringLiteral("lblRecebidoComCheque"));
    // The standard cut at 343 has to go first, or the receipt would carry two.
    std::erase_if(recibo.elementos, [](const Elemento& e) { return e.tipo == TipoElemento::Corte; });
    recibo.corte(385);

    Elemento& barras = d[QStringLiteral("imgCodigoBarras3")];
    barras.left = 21;
    barras.width = 413;
    barras.height = 50;
    return d;
}

}  // namespace

TBoleto104::TBoleto104() : TBoleto(desenho104(), true) {}

}  // namespace zelva::boletos
