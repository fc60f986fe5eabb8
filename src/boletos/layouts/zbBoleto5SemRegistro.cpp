/*
 * Derives the unregistered boleto from the standard drawing and passes it to TBoleto without the
 * compensation form's print handler. Changes common to the parts come first: fewer logos, older
 * words, no CIP. The payer's receipt is then rearranged with rules of its own, and last the
 * registration part and the compensation form get their parcel box. Some steps rename elements, so
 * later ones must use the new names.
 */
#include "boletos/layouts/zbBoleto5SemRegistro.h"

namespace zelva::boletos {
namespace {

// The older words, wherever the standard captions hold the newer ones.
const struct { const char16_t* novo; const char16_t* antigo; } kTermos[] = {
    {u"Beneficiário", u"Cedente"},
    {u"Agência/Código Beneficiário", u"Agência/Código Cedente"},
    {u"Agência/Código Beneficiario", u"Agência/Código Cedente"},
    {u"Pagador", u"Sacado"},
    {u"CPF/CNPJ do Pagador", u"CPF/CNPJ do Sacado"},
    {u"Data do Documento", u"Data de Emissão"},
    {u"banco pagador.", u"banco sacado."},
};

// Sets the box only; text, size and style stay as they were.
void moveCaixa(Elemento& e, int left, int top, int width, int height)
{
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
}

// The payer's receipt, which differs most: the beneficiary's address lines
// and the bank-use box in the second row, everything from the document row
// on 30 pixels lower, its own rules.
void reciboSemRegistro(Parte& p)
{
    p.altura = 388;
    p.remove(QStringLiteral("txtLinhaDigitavel"));
    p.remove(QStringLiteral("lblReciboPagador"));
    // The standard rules go before the texts move, and the receipt's own are drawn at the end.
    p.removeReguas();
    // Opens the room for the beneficiary's address. Captions at exactly 85 move 29, to 114, right
    // under the new rule at 113; the rest move 30, so 96 becomes 126. This must run before the
    // insertions below, or the new elements at 86 and 100 would be pushed down as well.
    for (Elemento& e : p.elementos)
        if (e.top >= 85 && e.logotipo.isEmpty())
            e.top += e.top == 85 ? 29 : 30;
    moveCaixa(p[QStringLiteral("txtNomeBanco")], 0, 5, 136, 30);
    moveCaixa(p[QStringLiteral("txtCodigoBanco")], 136, 5, 84, 30);
    Elemento& recibo = p[QStringLiteral("lblReciboSacado")];
    moveCaixa(recibo, 406, 14, 296, 19);
    recibo.pontos = 12;
    recibo.texto = QStringLiteral("Recibo do Sacado");
    // The two header texts share a stretch of the line: neither may blank
    // the other.
    recibo.estilo |= Transparente;
    p.insere(rotulo(QStringLiteral("QRLabel5"), 225, 14, 285, 19, 12, Direita | Transparente,
                    QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA")),
             QStringLiteral("lblReciboSacado"));
    moveCaixa(p[QStringLiteral("lblDataVencimento")], 608, 36, 53, 11);
    Elemento& vencimento = p[QStringLiteral("txtDataVencimento")];
    moveCaixa(vencimento, 615, 46, 98, 17);
    // Assigned, not added to, so that the standard right alignment is dropped; the same is done in
    // the other two grid parts.
    vencimento.estilo = Negrito | Centro;
    moveCaixa(p[QStringLiteral("lblLocalPagamento")], 2, 37, 510, 19);
    moveCaixa(p[QStringLiteral("txtLocalPagamento")], 8, 46, 502, 15);
    moveCaixa(p[QStringLiteral("lblNomeCedente")], 2, 61, 510, 11);
    moveCaixa(p[QStringLiteral("txtNomeCedente")], 8, 71, 502, 15);
    moveCaixa(p[QStringLiteral("lblAgenciaCodigoCedente")], 516, 61, 190, 11);
    moveCaixa(p[QStringLiteral("txtAgenciaCodigoCedente")], 510, 71, 179, 15);
    p.insere(rotulo(QStringLiteral("lblParcela"), 516, 36, 53, 11, 6, 0, QStringLiteral("Parcela")),
             QStringLiteral("lblDataVencimento"));
    p.insere(rotulo(QStringLiteral("txtParcela"), 519, 46, 78, 17, 9, Negrito | Centro), QStringLiteral("lblDataVencimento"));
    p.insere(rotulo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), 8, 86, 475, 15, 8), QStringLiteral("lblDataDocumento"));
    p.insere(rotulo(QStringLiteral("lbUsoBanco"), 516, 86, 190, 13, 6, 0, QStringLiteral("Para Uso do Banco")),
             QStringLiteral("lblDataDocumento"));
    p.insere(rotulo(QStringLiteral("txtCedenteCEPEstado"), 8, 100, 475, 15, 8), QStringLiteral("lblDataDocumento"));

    // One rule more than the standard seven: the row from 83 to 113 is the added one, and the
    // document and value rows below it are the standard ones 30 lower (108 becomes 138).
    for (const int y : {35, 59, 83, 113, 138, 162, 282, 340})
        p.horizontal(0, y, 716);
    for (const int y : {186, 210, 234, 258})
        p.horizontal(512, y, 205);
    p.vertical(0, 35, 306);
    p.vertical(716, 35, 306);
    // Stops at 282, the top of the payer row.
    p.vertical(511, 36, 246);
    p.vertical(603, 35, 25);
    for (const int x : {125, 229, 382})
        p.vertical(x, 114, 48);
    p.vertical(309, 114, 24);
    // The only column of the value row alone: without CIP there is none at 96.
    p.vertical(181, 139, 24);
    p.vertical(136, 5, 30);
    p.vertical(220, 5, 30);
    p.corte(383);
}

DesenhoBoleto desenhoSemRegistro()
{
    DesenhoBoleto d = DesenhoPadrao();
    for (const ParteBoleto& pb : kPartesBoleto) {
        Parte& parte = d.parte(QString::fromLatin1(pb.nome));
        // Only the pictures of 399 and 356, over the bank's name.
        std::vector<Elemento> logos;
        // The predicate also saves the pictures to keep before they are erased; std::erase_if
        // calls it once for each element, so none is saved twice.
        std::erase_if(parte.elementos, [&logos](const Elemento& e) {
            if (e.logotipo.isEmpty())
                return false;
            if (e.logotipo == QLatin1String("399") || e.logotipo == QLatin1String("356"))
                logos.push_back(e);
            return true;
        });
        // With every logo erased the bank's name stands first, so the kept ones go in right after
        // it.
        parte.elementos.insert(parte.elementos.begin() + 1, logos.begin(), logos.end());
        // Whole texts are compared, not parts of them: "Pagador" becomes "Sacado", but "Recibo do
        // Pagador" matches nothing and is set by reciboSemRegistro. No replacement equals a later
        // entry's newer word, so a text changes once at most.
        for (Elemento& e : parte.elementos)
            for (const auto& t : kTermos)
                if (e.texto == QString::fromUtf16(t.novo))
                    e.texto = QString::fromUtf16(t.antigo);
    }
    moveCaixa(d[QStringLiteral("txtNomeBancoEntrega")], 2, 5, 137, 29);
    d[QStringLiteral("txtNomeBancoEntrega")].pontos = 9;

    // No CIP and no beneficiary address in the grid parts; the amounts'
    // two free captions are fixed labels of their own.
    struct Rotulos { const char* cip; const char* cipTexto; const char* deducoes; const char* acrescimos; };
    // One row for each grid part, in the order of kPartesGrade.
    const Rotulos rotulos[] = {{"QRLabel1", "txtCIP", "QRLabel1", "QRLabel2"},
                               {"QRLabel2", "txtCip2", "QRLabel11", "QRLabel13"},
                               {"QRLabel3", "txtCIP3", "QRLabel3", "QRLabel4"}};
    for (int i = 0; i < 3; ++i) {
        const ParteBoleto& pb = kPartesGrade[i];
        Parte& parte = d.parte(QString::fromLatin1(pb.nome));
        // The CIP caption must go before the renaming below: on the payer's receipt and the
        // compensation form, QRLabel1 and QRLabel3 are given anew to the deductions caption.
        parte.remove(QString::fromLatin1(rotulos[i].cip));
        parte.remove(QString::fromLatin1(rotulos[i].cipTexto));
        parte.remove(NomeNaParte("txtEnderecoCedente", pb));
        parte.removeVerticais({96});
        // From here on lblOutrasDeducoes and lblOutrosAcrescimos no longer exist in this part, so
        // neither can serve to place another element.
        parte[NomeNaParte("lblOutrasDeducoes", pb)].nome = QString::fromLatin1(rotulos[i].deducoes);
        parte[NomeNaParte("lblOutrosAcrescimos", pb)].nome = QString::fromLatin1(rotulos[i].acrescimos);
    }
    reciboSemRegistro(d.parte(QString::fromLatin1(kReciboSacado)));

    // The parcel box left of a narrowed due date, and the beneficiary line
    // under its caption, in the registration part (4 pixels higher) and the
    // compensation form.
    const struct { const ParteBoleto& parte; int dy; int linha; int reguaTopo; QPoint cedente; QPoint legenda; } grades[] = {
        {kPartesGrade[1], -4, 55, 30, {8, 68}, {3, 58}},
        {kPartesGrade[2], 0, 59, 36, {6, 72}, {2, 61}},
    };
    // The table gives the beneficiary's positions outright because they do not follow dy: 68 and
    // 72 differ by 4, but the captions' 58 and 61 by 3.
    for (const auto& g : grades) {
        Parte& parte = d.parte(QString::fromLatin1(g.parte.nome));
        const auto nome = [&g](const char* base) { return NomeNaParte(base, g.parte); };
        moveCaixa(parte[nome("lblDataVencimento")], 608, 37 + g.dy, 53, 11);
        Elemento& vencimento = parte[nome("txtDataVencimento")];
        moveCaixa(vencimento, 615, 47 + g.dy, 98, 16);
        vencimento.estilo = Negrito | Centro;
        parte.insere(rotulo(nome("lblParcela"), 516, 37 + g.dy, 53, 11, 6, 0, QStringLiteral("Parcela")),
                     nome("lblDataVencimento"));
        parte.insere(rotulo(nome("txtParcela"), 519, 47 + g.dy, 78, 16, 9, Negrito | Centro), nome("lblDataVencimento"));
        // From the header rule to the next one: 30 to 55 in the registration part, 36 to 59 in the
        // compensation form.
        parte.vertical(603, g.reguaTopo, g.linha - g.reguaTopo);
        moveCaixa(parte[nome("txtNomeCedente")], g.cedente.x(), g.cedente.y(), 502, 15);
        moveCaixa(parte[nome("lblNomeCedente")], g.legenda.x(), g.legenda.y(), 510, 11);
    }
    // Widened to 125, over the place of the removed CIP column.
    moveCaixa(d[QStringLiteral("txtUsoBanco3")], 8, 120, 117, 15);
    d[QStringLiteral("imgCodigoBarras3")].width = 389;
    d.parte(QString::fromLatin1(kReciboSacado)).altura = 388;
    return d;
}

}  // namespace

// With false no BeforePrint handler is set, so bandDetalheBeforePrint does not run for this
// layout.
TBoletoSemRegistro::TBoletoSemRegistro() : TBoleto(desenhoSemRegistro(), false) {}

}  // namespace zelva::boletos
