/*
 * Writes a title's data into the labels, memos and pictures of a boleto layout. Each of the four
 * fills builds a Preenchimento, which refuses a title without a usable nosso número, then calls
 * prepara once for the shared display values, the instruction lines and the choice of optional
 * parts. It then goes over kPartesBoleto and writes each printing part by label name, and the bar
 * code comes after the loop. Order counts inside a part: the place caption reads the bank's name
 * label, and some fills overwrite fields that a shared method has just written.
 */
#include "boletos/layouts/zbPreparaBoleto.h"

#include <algorithm>

#include <QRegularExpression>

#include "boletos/engine/zbBancoRegras.h"
#include "boletos/layouts/zbBoleto5.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// Date zero means no date here and prints as an empty field.
QString data(TDateTime d) { return d == 0 ? QString() : FormatDateMask(d, QStringLiteral("dd/mm/yyyy")); }
QString valor(Currency v) { return FormatNumberMask(v, QStringLiteral("#,##0.00")); }
QString valorInstrucao(Currency v) { return QStringLiteral("R$ ") + valor(v); }
QString sePositivo(Currency v) { return v > Currency() ? valor(v) : QString(); }

bool eh(const QString& codigo, std::initializer_list<const char*> codigos)
{
    return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return codigo == QLatin1String(c); });
}

// The values every part prints alike, which the bank's rules may change.
struct Exibicao {
    QString agenciaCodigoCedente;
    QString nossoNumero;
    QString carteira;
    // This and usoBanco stay empty unless the bank's rules fill them; exibicao sets only the other
    // three.
    QString especieDocumento;
    QString usoBanco;
};

// How a layout composes its instruction lines.
enum class Instrucoes { Padrao, DepoisDasGeradas, SemCorrespondente, SemRegistro };

// One fill: the boleto, its layout and what the steps before the parts
// prepared. The parts' rules are its methods, each over one part.
class Preenchimento {
public:
    // Holds references, so the title and the layout must outlive this object. The two bank codes
    // are copied here, and the branches below test the copies.
    Preenchimento(TzbTitulo& titulo, TBoleto& boleto)
        : t(titulo), b(boleto), banco(titulo.Cedente.ContaBancaria.Banco.Codigo()),
          correspondente(titulo.Cedente.ContaBancaria.BancoCorrespondente)
    {
        // Nothing is written until the nosso número is known to be one.
        if (t.NossoNumero.isEmpty())
            semNossoNumero();
        // Also refuses a number made of zeros, such as "0000".
        if (StrToFloat(t.NossoNumero) == 0)
            semNossoNumero();
    }

    TzbTitulo& t;
    TBoleto& b;
    const QString banco;
    const QString correspondente;
    // Set by exibicao, then reworked by regrasDoBanco; the parts read it only after both.
    Exibicao v;
    // Filled by appending, so prepara is to run once per object; a second run would double the
    // lines.
    QStringList instrucoes;

    TQRLabel& rotulo(const char* base, const ParteBoleto& parte) const { return b.Rotulo(NomeNaParte(base, parte)); }
    void escreve(const char* base, const ParteBoleto& parte, const QString& texto) const { rotulo(base, parte).Caption = texto; }

    // Steps 2 to 8 up to the parts: the display values (the beneficiary's
    // code alone, or after the agency; the nosso número with its digit when
    // the account asks for it and the layout prints one), the bank's display
    // rules, the instruction lines, the report's title and the optional
    // parts.
    void prepara(bool soCodigoCedente, bool comDigitoNossoNumero, Instrucoes forma, const QString& titulo)
    {
        // The plain values must be in place before the bank's rules, which receive them to change.
        exibicao(soCodigoCedente, comDigitoNossoNumero);
        regrasDoBanco();
        compoeInstrucoes(forma);
        b.QuickRep.ReportTitle = titulo;
        // These two flags are also what imprime reads, so prepara has to run before the loop over
        // the parts.
        b.QRBandComprovanteEntrega.Enabled = t.ImprimeComprovanteEntrega == aSim;
        b.QRFichaRegistro.Enabled = t.ImprimeFichaRegistro == tSim;
    }

    // Whether the fill writes a part: the optional ones only when they print.
    [[nodiscard]] bool imprime(const ParteBoleto& parte) const
    {
        if (parte.nome == kComprovanteEntrega)
            return b.QRBandComprovanteEntrega.Enabled;
        return parte.nome != kFichaRegistro || b.QRFichaRegistro.Enabled;
    }

    void exibicao(bool soCodigoCedente, bool comDigitoNossoNumero)
    {
        const TzbContaBancaria& conta = t.Cedente.ContaBancaria;
        // Agency "1234" and code "567" print as "1234/567", or as "567" when the code stands
        // alone.
        v.agenciaCodigoCedente =
            soCodigoCedente ? t.Cedente.CodigoCedente : conta.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
        v.nossoNumero = t.NossoNumero;
        // Number "12345" with digit "6" prints as "12345-6"; the suffix goes on the display copy,
        // not on the title's own number.
        if (comDigitoNossoNumero && conta.ImprimirDigitoBoleto == 1)
            v.nossoNumero += u'-' + t.CalcularDigitoNossoNumero();
        v.carteira = t.Carteira;
    }

    // Step 3: the bank's display rules, when the bank has them.
    void regrasDoBanco()
    {
        const TzbBancoRegras* regras = RegrasDoBanco(CodigoRegrasBoleto(t));
        // A bank without rules, or with rules that have no FormatarBoleto, keeps the plain values
        // from exibicao.
        if (regras && regras->FormatarBoleto)
            regras->FormatarBoleto(t, v.agenciaCodigoCedente, v.nossoNumero, v.carteira, v.especieDocumento, v.usoBanco);
    }

    // Step 4: the lines of every instruction memo.
    void compoeInstrucoes(Instrucoes forma)
    {
        // Bank 329 on the standard form lists the title's own instructions ahead of the generated
        // lines; everywhere else they follow them.
        const bool instrucoesPrimeiro = forma == Instrucoes::Padrao && banco == QLatin1String("329");
        if (instrucoesPrimeiro)
            instrucoes << t.Instrucoes;
        if (t.GeraObsevacaoPadraoVariaveis == 1) {
            // The unregistered layout always wrote its discount line without
            // the blank; kept, as the bank has seen it.
            const QString para = forma == Instrucoes::SemRegistro ? QStringLiteral("para pagamento até ")
                                                                  : QStringLiteral(" para pagamento até ");
            if (t.DataProtesto != 0)
                instrucoes << QStringLiteral("Protestar em ") + data(t.DataProtesto);
            // An abatement without a date of its own is offered until the due date. The discount
            // and interest lines below have no such fallback and leave the date phrase out.
            if (t.ValorAbatimento != Currency())
                instrucoes << QStringLiteral("Conceder abatimento de ") + valorInstrucao(t.ValorAbatimento)
                                  + QStringLiteral(" para pagamento até ")
                                  + data(t.DataAbatimento != 0 ? t.DataAbatimento : t.DataVencimento);
            if (t.ValorDesconto != Currency())
                instrucoes << QStringLiteral("Conceder desconto de ") + valorInstrucao(t.ValorDesconto)
                                  + (t.DataDesconto != 0 ? para + data(t.DataDesconto) : QString());
            if (t.ValorMoraJuros != Currency())
                instrucoes << QStringLiteral("Cobrar juros de ") + valorInstrucao(t.ValorMoraJuros)
                                  + QStringLiteral(" por dia de atraso")
                                  + (t.DataMoraJuros != 0
                                         ? QStringLiteral(" para pagamento a partir de ") + data(t.DataMoraJuros)
                                         : QString());
        }
        if (!instrucoesPrimeiro)
            instrucoes << t.Instrucoes;
        // Correspondent 320 adds the assignor's details after all other lines. SemCorrespondente
        // leaves them out; SemRegistro gets them without the notice not to pay the assignor
        // directly.
        if (correspondente == QLatin1String("320") && forma != Instrucoes::SemCorrespondente) {
            const TzbCedente& c = t.Cedente;
            const TzbEndereco& e = c.Endereco;
            if (forma == Instrucoes::SemRegistro) {
                instrucoes << c.RazaoSocial + QStringLiteral("CNPJ: ") + c.NumeroCPFCGC;
            } else {
                instrucoes << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + c.RazaoSocial;
                instrucoes << c.RazaoSocial + QStringLiteral(" CNPJ: ") + c.NumeroCPFCGC;
            }
            instrucoes << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP.text() + u' ' + e.Bairro
                              + u' ' + e.Cidade + u' ' + e.Estado.text();
        }
    }

    // The bank header of one part: the bank's name in its label, the logo
    // of the bank alone.
    void cabecalhoBanco(const ParteBoleto& parte) const
    {
        TQRLabel& nome = rotulo("txtNomeBanco", parte);
        // Written first for every bank, since the branches below may clear it, replace it or only
        // set its size.
        nome.Caption = t.Cedente.ContaBancaria.Banco.Nome();
        const bool entrega = parte.nome == kComprovanteEntrega;
        QString logo;
        bool limpaNome = false;
        bool logoNaFrente = false;
        if (eh(banco, {"033", "246", "212"})) {
            logo = banco;
            limpaNome = true;
            // For bank 212 the logo is raised to the front on the delivery receipt only.
            logoNaFrente = banco == QLatin1String("212") && entrega;
        } else if (eh(banco, {"341", "653"})) {
            logo = banco;
            limpaNome = true;
        } else if (eh(banco, {"748", "756", "707", "224", "643", "329", "604", "457", "094", "274"})) {
            logo = banco;
            limpaNome = true;
            logoNaFrente = true;
        } else if (eh(banco, {"399", "356"})) {
            // The one group here that keeps the name beside its logo.
            logo = banco;
        } else if (banco == QLatin1String("594")) {
            // No logo here: a short name in 19 points takes its place, set at a height of its own
            // in each part: 4 on the payer's receipt, 1 on the record form, 5 elsewhere.
            nome.Caption = QStringLiteral("ASA");
            nome.Font.setPointSizeF(19);
            nome.Top = parte.nome == kReciboSacado ? 4 : parte.nome == kFichaRegistro ? 1 : 5;
            nome.Parent().BringToFront(nome);
        } else {
            // Banks without a case above print their name as text, and logo stays empty, so that
            // daLogotipo gives no bank's picture back.
            nome.Font.setPointSizeF(banco == QLatin1String("004") ? 8 : 10);
        }
        if (limpaNome)
            nome.Caption.clear();
        // Called in every case, also with no logo, because this call is what removes the other
        // banks' pictures.
        daLogotipo(parte, logo, logoNaFrente);
    }

    // Every logo of the part emptied, the bank's own given back.
    void daLogotipo(const ParteBoleto& parte, const QString& logo, bool naFrente) const
    {
        const TQRBand& band = *b.QuickRep.FindBand(QString::fromLatin1(parte.nome));
        for (const TBoleto::Logotipo& l : b.Logotipos(band)) {
            // QImage shares its data, so holding the picture costs no pixel copy. The pictures
            // emptied here are gone from this layout, so a later call for the same part cannot
            // bring up another bank's logo.
            const QImage guardado = l.imagem->Picture;
            l.imagem->Picture = QImage();
            if (l.banco == logo) {
                l.imagem->Picture = guardado;
                if (naFrente)
                    l.imagem->Parent().BringToFront(*l.imagem);
            }
        }
    }

    void localPagamento(const ParteBoleto& parte) const
    {
        // The last case reads the bank's name back from its label, so this has to run after
        // cabecalhoBanco has settled that label.
        QString legenda;
        if (banco == QLatin1String("341"))
            legenda = QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
        else if (banco == QLatin1String("399"))
            legenda = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
        else if (banco == QLatin1String("409"))
            legenda = QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
        else if (eh(banco, {"001", "329"}) || (banco == QLatin1String("237") && eh(correspondente, {"229", "707"})))
            legenda = QStringLiteral("Local de Pagamento");
        else
            legenda = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ")
                      + rotulo("txtNomeBanco", parte).Caption + u')';
        escreve("lblLocalPagamento", parte, legenda);
        TQRLabel& texto = rotulo("txtLocalPagamento", parte);
        // Bank 409 gets the text in the case it was entered in; for the rest it is put in
        // capitals.
        texto.Caption = banco == QLatin1String("409") ? t.LocalPagamento : t.LocalPagamento.toUpper();
        // The delivery receipt keeps the font size the layout gave it.
        if (parte.nome != kComprovanteEntrega)
            texto.Font.setPointSizeF(banco == QLatin1String("001") ? 7 : 8);
    }

    void codigoBanco(const ParteBoleto& parte) const
    {
        QString codigo;
        // For bank 237 the digit follows the correspondent: 229 gives "237-2", 707 gives "237-4",
        // and any other correspondent falls through to the bank's own digit.
        if (banco == QLatin1String("237") && correspondente == QLatin1String("229"))
            codigo = QStringLiteral("237-2");
        else if (banco == QLatin1String("237") && correspondente == QLatin1String("707"))
            codigo = QStringLiteral("237-4");
        else if (banco == QLatin1String("748"))
            codigo = QStringLiteral("748-X");
        else if (banco == QLatin1String("329"))
            codigo = QStringLiteral("329-8");
        else
            codigo = codigoComDigito();
        escreve("txtCodigoBanco", parte, codigo);
    }

    [[nodiscard]] QString codigoComDigito() const { return banco + u'-' + t.Cedente.ContaBancaria.Banco.Digito(); }

    [[nodiscard]] QString cedenteEntrega() const
    {
        // Shorter than cedente(): correspondent 637 does not add the CNPJ on the delivery receipt.
        return t.Cedente.Nome.toUpper() + (correspondente == QLatin1String("707") ? QStringLiteral(" / BANCO DAYCOVAL S.A") : QString());
    }

    [[nodiscard]] QString cedente() const
    {
        const QString nome = t.Cedente.Nome.toUpper();
        if (correspondente == QLatin1String("707"))
            return nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
        // An empty number drops the whole suffix, so no bare "CNPJ:" is printed.
        if (correspondente == QLatin1String("637") && !t.Cedente.NumeroCPFCGC.isEmpty())
            return nome + QStringLiteral("      CNPJ: ") + t.Cedente.NumeroCPFCGC;
        return nome;
    }

    // The beneficiary's address under its line, or the line alone lower.
    void endereco(const ParteBoleto& parte, bool semEndereco = false) const
    {
        struct Topos { int linha, legenda, endereco; };
        const bool recibo = parte.nome == kReciboSacado;
        const bool registro = parte.nome == kFichaRegistro;
        // Tops for each kind of part, first with an address, then without. On the payer's receipt
        // the name moves from 61 to 71 when it stands alone and its caption from 63 to 61, so it
        // goes from nearly level with the caption to below it.
        const Topos com = recibo ? Topos{61, 63, 74} : registro ? Topos{59, 61, 72} : Topos{63, 65, 76};
        const Topos sem = recibo ? Topos{71, 61, 74} : registro ? Topos{68, 59, 72} : Topos{72, 61, 76};
        TQRLabel& linha = rotulo("txtNomeCedente", parte);
        TQRLabel& legenda = rotulo("lblNomeCedente", parte);
        TQRLabel& enderecoCedente = rotulo("txtEnderecoCedente", parte);
        const bool mostra = !semEndereco && !t.Cedente.EnderecoCedente.isEmpty();
        const Topos& topos = mostra ? com : sem;
        if (mostra) {
            enderecoCedente.Caption = t.Cedente.EnderecoCedente;
            enderecoCedente.Enabled = true;
        } else {
            // A hidden address is emptied, switched off and put behind the other labels, so that
            // it does not cover the lowered name, whose rows it now shares (74 and 71 on the
            // payer's receipt).
            enderecoCedente.Caption.clear();
            enderecoCedente.Enabled = false;
            enderecoCedente.Parent().SendToBack(enderecoCedente);
        }
        // Level with its caption the name starts at 48; below it, it starts further left, at 8.
        linha.Left = mostra ? 48 : 8;
        linha.Top = topos.linha;
        legenda.Top = topos.legenda;
        enderecoCedente.Top = topos.endereco;
    }

    [[nodiscard]] QString linhaDigitavel() const { return t.CodigoBarra().LinhaDigitavel(); }

    // The payer's receipt shows the digitable line, or its caption alone.
    void linhaRecibo() const
    {
        // Takes the receipt by its position, so the order of kPartesBoleto counts here.
        const ParteBoleto& recibo = kPartesBoleto[1];
        TQRLabel& linha = rotulo("txtLinhaDigitavel", recibo);
        TQRLabel& reciboSacado = rotulo("lblReciboSacado", recibo);
        TQRLabel& reciboPagador = rotulo("lblReciboPagador", recibo);
        TQRBand& band = linha.Parent();
        // The flag is the text "1"; anything else shows the caption alone. Both branches set all
        // three labels, so the outcome does not hang on how the layout had them.
        if (t.Cedente.LinhaDigitavelRecibPagador == QLatin1String("1")) {
            linha.Caption = linhaDigitavel();
            linha.Enabled = true;
            // Stacking follows Enabled: the label shown goes on top and the hidden one to the
            // back.
            band.BringToFront(linha);
            reciboSacado.Enabled = false;
            band.SendToBack(reciboSacado);
            reciboPagador.Enabled = true;
            reciboPagador.Caption = QStringLiteral("Recibo Pagador");
        } else {
            linha.Caption.clear();
            linha.Enabled = false;
            band.SendToBack(linha);
            reciboSacado.Enabled = true;
            band.BringToFront(reciboSacado);
            reciboPagador.Enabled = false;
            reciboPagador.Caption.clear();
        }
    }

    void cabecalhoInstrucoes(const ParteBoleto& parte, const QString& doSacador, const QString& doBeneficiario) const
    {
        // Only the exact value "S" gives the Sacador's wording; an empty setting gives the
        // beneficiary's.
        escreve("lblInstrucoes", parte,
                t.Cedente.ContaBancaria.BoletoResponsabilidade == QLatin1String("S") ? doSacador : doBeneficiario);
        // Every part gets the same list, complete since prepara. GerarPDF later reads lines back
        // from such a memo for its caller.
        b.Memo(NomeNaParte("txtInstrucoes", parte)).Lines = instrucoes;
    }

    // Document fields of a grid part; each layout then changes its own.
    void documento(const ParteBoleto& parte, const QString& especie, const QString& moeda) const
    {
        escreve("txtDataDocumento", parte, data(t.DataDocumento));
        escreve("txtNumeroDocumento", parte, t.NumeroDocumento);
        escreve("txtEspecieDocumento", parte, especie);
        escreve("txtAceite", parte, t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
        // Today's date, not one of the title: a slip printed again tomorrow shows tomorrow's.
        escreve("txtDataProcessamento", parte, data(Date()));
        escreve("txtNossoNumero", parte, v.nossoNumero);
        escreve("txtUsoBanco", parte, v.usoBanco);
        escreve("txtEspecieMoeda", parte, moeda);
        // Emptied, not skipped, so no text the layout had there gets printed.
        escreve("txtQuantidadeMoeda", parte, QString());
        escreve("txtValorMoeda", parte, QString());
        escreve("txtValorDocumento", parte, valor(t.ValorDocumento));
        escreve("txtDataVencimento", parte, data(t.DataVencimento));
        escreve("txtAgenciaCodigoCedente", parte, v.agenciaCodigoCedente);
    }

    void cip(const ParteBoleto& parte) const
    {
        // The record form's label is spelled "txtCip2", in another case than the rest, so its name
        // is written out instead of composed from the shared base.
        b.Rotulo(parte.nome == kFichaRegistro ? QStringLiteral("txtCip2") : NomeNaParte("txtCIP", parte)).Caption =
            t.Cedente.ContaBancaria.CIP;
    }

    // The right column's amounts, each only when above zero; `vazios`
    // leaves them all empty.
    void valores(const ParteBoleto& parte, const QString& carteira, bool vazios = false) const
    {
        escreve("txtCarteira", parte, carteira);
        escreve("txtValorDescontoAbatimento", parte, vazios ? QString() : sePositivo(t.DescontoAbatimento));
        escreve("txtValorCobrado", parte, vazios ? QString() : sePositivo(t.ValorCobrado));
        // Each of the two label pairs carries one amount: the discount in the plain label, the
        // other credits in the "B" one. The partner is emptied below.
        escreve("txtValorMoraMultaB", parte, vazios ? QString() : sePositivo(t.ValorOutrosCreditos));
        escreve("txtValorDescontoAbatimentoB", parte, QString());
        escreve("txtValorMoraMulta", parte, QString());
    }

    void sacado(const ParteBoleto& parte, const QString& codigoBaixa) const
    {
        const TzbPessoa& s = t.Sacado;
        escreve("txtSacadoNome", parte, s.Nome.toUpper());
        escreve("txtSacadoCPFCGC", parte, DocumentoPessoa(s));
        // Capitals are applied after joining, so number and complement are raised too. An empty
        // complement leaves only trailing blanks.
        escreve("txtSacadoRuaNumeroComplemento", parte,
                (s.Endereco.Rua + QStringLiteral(", ") + s.Endereco.Numero + QStringLiteral("   ") + s.Endereco.Complemento)
                    .toUpper());
        // The mask puts the hyphen in: "12345678" prints as "12345-678".
        escreve("txtSacadoCEPBairroCidadeEstado", parte,
                (FormatarMascara(QStringLiteral("00000-000;0; "), s.Endereco.CEP) + QStringLiteral("    ")
                 + s.Endereco.Bairro + QStringLiteral("    ") + s.Endereco.Cidade + QStringLiteral("    ")
                 + s.Endereco.Estado.text())
                    .toUpper());
        // The caller decides: the displayed nosso número, or empty where the slip is to show no
        // code.
        escreve("txtCodigoBaixa", parte, codigoBaixa);
    }

    void avalista(const ParteBoleto& parte) const
    {
        const TzbPessoa& a = t.SacadoAvalista;
        // Without a guarantor the caption goes too. With one the caption is not written and stays
        // as the layout has it.
        if (a.Nome.isEmpty()) {
            escreve("lblSacadoAvalista", parte, QString());
            escreve("txtSacadoAvalistaNome", parte, QString());
            escreve("txtSacadoAvalistaCPFCGC", parte, QString());
            return;
        }
        escreve("txtSacadoAvalistaNome", parte, a.Nome.toUpper());
        escreve("txtSacadoAvalistaCPFCGC", parte, DocumentoPessoa(a));
    }

    // The delivery receipt's own fields, once the header and the place are in.
    void entrega(const ParteBoleto& parte, const QString& moeda) const
    {
        escreve("txtDataVencimento", parte, data(t.DataVencimento));
        // PreparaBoleto021 writes over this name afterwards with the plain one.
        escreve("txtNomeCedente", parte, cedenteEntrega());
        escreve("txtAgenciaCodigoCedente", parte, v.agenciaCodigoCedente);
        escreve("txtNumeroDocumento", parte, t.NumeroDocumento);
        escreve("txtDataProcessamento", parte, data(Date()));
        escreve("txtNossoNumero", parte, v.nossoNumero);
        escreve("txtEspecieMoeda", parte, moeda);
        escreve("txtValorDocumento", parte, valor(t.ValorDocumento));
        escreve("txtSacadoNome", parte, t.Sacado.Nome.toUpper());
    }

    // Step 9: the compensation form's digitable line and bars.
    TzbCobCodBar codigoDeBarras() const
    {
        // One code serves both line and bars, so the two cannot differ. It is returned for
        // PreparaBoleto104, which prints the line a second time.
        const TzbCobCodBar codigo = t.CodigoBarra();
        b.Rotulo(QStringLiteral("txtLinhaDigitavel3")).Caption = codigo.LinhaDigitavel();
        b.Imagem(QStringLiteral("imgCodigoBarras3")).Picture = codigo.Imagem();
        return codigo;
    }

private:
    [[noreturn]] void semNossoNumero() const
    {
        // The refused value goes in parentheses; a blank one shows as "()".
        throw Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero + QStringLiteral(")!"));
    }
};

const QString kInstrucoesSacador =
    QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)");
const QString kInstrucoesBeneficiario =
    QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");

QString tituloRelatorio(const TzbTitulo& t, const QString& separador)
{
    return QStringLiteral("Cobrança - ") + t.NumeroDocumento + separador + t.Cedente.ContaBancaria.Banco.Nome()
           + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
}

}  // namespace

// The bank files carry the number zero-filled to 15 digits: the slip
// shows the document's own 14 (CNPJ) or 11 (CPF) digits in its mask.
QString DocumentoPessoa(const TzbPessoa& pessoa)
{
    // Removes punctuation, then leading zeros only while the text is longer than tamanho, so a
    // zero that belongs to the number stays: "000001234567890" cut to 11 is "01234567890", printed
    // as "CPF: 012.345.678-90". A longer number that does not begin with zero is not cut.
    const auto digitos = [&pessoa](int tamanho) {
        QString d = pessoa.NumeroCPFCGC;
        d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        while (d.size() > tamanho && d.startsWith(u'0'))
            d.remove(0, 1);
        return d;
    };
    switch (pessoa.TipoInscricao) {
    case tiPessoaFisica:
        return QStringLiteral("CPF: ") + FormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), digitos(11));
    case tiPessoaJuridica:
        return QStringLiteral("CNPJ: ")
               + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), digitos(14));
    case tiOutro: break;
    }
    // Kinds other than person and company print the number as recorded, without caption or mask.
    return pessoa.NumeroCPFCGC;
}

void PreparaBoleto(TzbTitulo& titulo, TBoleto& boleto)
{
    Preenchimento p(titulo, boleto);
    const QString& banco = p.banco;
    p.prepara(banco == QLatin1String("399"), true, Instrucoes::Padrao, u' ' + tituloRelatorio(titulo, QStringLiteral("  ")));

    const bool hsbc = banco == QLatin1String("399");
    const QString moeda = hsbc ? QStringLiteral("REAL") : QStringLiteral("R$");
    const bool itauSemRegistro = banco == QLatin1String("341") && titulo.CobrancaRegistrada == 0;
    for (const ParteBoleto& parte : kPartesBoleto) {
        if (!p.imprime(parte))
            continue;
        const bool entrega = parte.nome == kComprovanteEntrega;
        p.cabecalhoBanco(parte);
        p.localPagamento(parte);
        p.codigoBanco(parte);
        // The delivery receipt is done here; the grid fields below are for the other parts.
        if (entrega) {
            p.entrega(parte, moeda);
            continue;
        }
        p.escreve("txtNomeCedente", parte, p.cedente());
        p.endereco(parte);
        if (parte.nome == kReciboSacado)
            p.linhaRecibo();
        p.cabecalhoInstrucoes(parte, kInstrucoesSacador, kInstrucoesBeneficiario);
        p.documento(parte, hsbc ? QStringLiteral("PD") : p.v.especieDocumento, moeda);
        p.cip(parte);
        // An unregistered title of bank 341 gets no carteira and no amounts in the right column,
        // and the captions of two of those lines are blanked as well.
        if (itauSemRegistro) {
            p.valores(parte, QString(), true);
            p.escreve("lblOutrasDeducoes", parte, QString());
            p.escreve("lblOutrosAcrescimos", parte, QString());
        } else {
            // Compared after the bank's rules ran, so "101" is the carteira as displayed, not as
            // recorded.
            const bool rcr = banco == QLatin1String("033") && p.v.carteira == QLatin1String("101");
            p.valores(parte, rcr ? QStringLiteral("RCR") : p.v.carteira);
        }
        // EscolheLeiaute gives an unregistered title of bank 399 its own layout, so this case
        // comes up when the standard one is forced, as ImagemBoleto does.
        p.sacado(parte, hsbc && titulo.CobrancaRegistrada == 0 ? QString() : p.v.nossoNumero);
        if (parte.nome != kFichaRegistro)
            p.avalista(parte);
    }
    // Once, after the loop: the bars belong to the compensation form, which is not optional.
    p.codigoDeBarras();
}

// Differs from PreparaBoleto in its fixed captions and in calling neither cip nor linhaRecibo; its
// second digitable line is txtLinhaDigitavel4, written at the end.
void PreparaBoleto104(TzbTitulo& titulo, TBoleto& boleto)
{
    Preenchimento p(titulo, boleto);
    p.prepara(false, true, Instrucoes::DepoisDasGeradas, u' ' + tituloRelatorio(titulo, QStringLiteral("  ")));

    for (const ParteBoleto& parte : kPartesBoleto) {
        if (!p.imprime(parte))
            continue;
        const bool entrega = parte.nome == kComprovanteEntrega;
        // The bank's logo over its emptied name.
        p.escreve("txtNomeBanco", parte, titulo.Cedente.ContaBancaria.Banco.Nome());
        p.daLogotipo(parte, QStringLiteral("104"), false);
        p.escreve("txtNomeBanco", parte, QString());
        p.escreve("lblLocalPagamento", parte, QStringLiteral("Local de Pagamento"));
        p.escreve("txtLocalPagamento", parte, titulo.LocalPagamento.toUpper());
        p.escreve("txtCodigoBanco", parte, p.codigoComDigito());
        if (entrega) {
            p.entrega(parte, QStringLiteral("R$"));
            continue;
        }
        p.escreve("txtNomeCedente", parte, p.cedente());
        p.endereco(parte);
        const bool registro = parte.nome == kFichaRegistro;
        p.cabecalhoInstrucoes(parte,
                              registro ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                       : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"),
                              QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)"));
        p.documento(parte, p.v.especieDocumento, QStringLiteral("R$"));
        p.valores(parte, p.v.carteira);
        p.sacado(parte, p.v.nossoNumero);
        if (!registro)
            p.avalista(parte);
    }
    const TzbCobCodBar codigo = p.codigoDeBarras();
    boleto.Rotulo(QStringLiteral("txtLinhaDigitavel4")).Caption = codigo.LinhaDigitavel();
}

void PreparaBoleto021(TzbTitulo& titulo, TBoleto& boleto)
{
    Preenchimento p(titulo, boleto);
    // With SemCorrespondente the lines of correspondent 320 are not added on this layout.
    p.prepara(false, true, Instrucoes::SemCorrespondente, u' ' + tituloRelatorio(titulo, QStringLiteral("  ")));

    for (const ParteBoleto& parte : kPartesBoleto) {
        if (!p.imprime(parte))
            continue;
        const bool entrega = parte.nome == kComprovanteEntrega;
        const bool registro = parte.nome == kFichaRegistro;
        p.daLogotipo(parte, QStringLiteral("021"), false);
        TQRLabel& local = p.rotulo("txtLocalPagamento", parte);
        local.Caption = titulo.LocalPagamento.toUpper();
        if (!entrega)
            local.Font.setPointSizeF(8);
        p.escreve("txtCodigoBanco", parte, p.codigoComDigito());
        if (entrega) {
            p.entrega(parte, QStringLiteral("R$"));
            // Has to follow entrega, which wrote the name with the correspondent's suffix when
            // that is 707.
            p.escreve("txtNomeCedente", parte, titulo.Cedente.Nome.toUpper());
            continue;
        }
        p.escreve("txtNomeCedente", parte, registro ? p.cedente() : titulo.Cedente.Nome.toUpper());
        // The compensation form shows the name alone here, even when the title has an address.
        p.endereco(parte, parte.nome == kFichaCompensacao);
        if (parte.nome == kReciboSacado)
            p.linhaRecibo();
        p.cabecalhoInstrucoes(parte, kInstrucoesSacador, kInstrucoesBeneficiario);
        p.documento(parte, p.v.especieDocumento, QStringLiteral("R$"));
        p.cip(parte);
        p.valores(parte, p.v.carteira);
        p.sacado(parte, p.v.nossoNumero);
        if (!registro)
            p.avalista(parte);
    }
    p.codigoDeBarras();
    // The key is the bar code's free field: written from the code printed.
    for (int i = 0; i < 3; ++i)
        boleto.Rotulo(QStringLiteral("txtChaveASBACE%1").arg(i + 1)).Caption =
            QStringLiteral("CHAVE ASBACE: ") + titulo.ChaveASBACE;
}

void PreparaBoletoSemRegistro(TzbTitulo& titulo, TBoleto& boleto)
{
    Preenchimento p(titulo, boleto);
    // The code stands without the agency, the nosso número goes without its check digit, and the
    // report title has no leading blank.
    p.prepara(true, false, Instrucoes::SemRegistro, tituloRelatorio(titulo, QStringLiteral(" - ")));

    const QString legenda = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    for (const ParteBoleto& parte : kPartesBoleto) {
        if (!p.imprime(parte))
            continue;
        const bool entrega = parte.nome == kComprovanteEntrega;
        const bool registro = parte.nome == kFichaRegistro;
        p.escreve("txtNomeBanco", parte, titulo.Cedente.ContaBancaria.Banco.Nome());
        // The name written above is not cleared afterwards, so it stays beside the logo.
        p.daLogotipo(parte, QStringLiteral("399"), false);
        p.escreve("lblLocalPagamento", parte, legenda);
        p.escreve("txtLocalPagamento", parte, titulo.LocalPagamento.toUpper());
        p.escreve("txtCodigoBanco", parte, p.codigoComDigito());
        if (entrega) {
            p.entrega(parte, QStringLiteral("REAL"));
            continue;
        }
        p.escreve("txtParcela", parte, titulo.Parcela);
        const QString nome = titulo.Cedente.Nome.toUpper();
        // Correspondent 707 is tested first: its suffix takes the place of the CNPJ, so the two do
        // not appear together.
        if (titulo.Cedente.ContaBancaria.BancoCorrespondente == QLatin1String("707"))
            p.escreve("txtNomeCedente", parte, nome + QStringLiteral(" / BANCO DAYCOVAL S.A"));
        else if (!titulo.Cedente.NumeroCPFCGC.isEmpty())
            p.escreve("txtNomeCedente", parte, nome + QStringLiteral("CNPJ: ") + titulo.Cedente.NumeroCPFCGC);
        else
            p.escreve("txtNomeCedente", parte, nome);
        if (parte.nome == kReciboSacado) {
            boleto.Rotulo(QStringLiteral("txtCedenteRuaNumeroComplementoBairro")).Caption = titulo.Cedente.Endereco.Rua;
            boleto.Rotulo(QStringLiteral("txtCedenteCEPEstado")).Caption = titulo.Cedente.Endereco.Complemento;
        }
        p.cabecalhoInstrucoes(parte, kInstrucoesSacador, kInstrucoesBeneficiario);
        p.documento(parte, QString(), QStringLiteral("REAL"));
        // These two undo what documento just wrote, so they must come after it.
        p.escreve("txtAceite", parte, QString());
        p.escreve("txtDataProcessamento", parte, QString());
        p.valores(parte, p.v.carteira);
        p.sacado(parte, QString());
        if (!registro)
            p.avalista(parte);
    }
    p.codigoDeBarras();
}

}  // namespace zelva::boletos
