/*
 * Prints one boleto through the CobreBemX automation object, using the title, parameter and
 * account data of the queries given to the constructor. CriaCobreBemX is the entry: it creates the
 * object, configures the account on it, adds one document for the title and then asks for
 * printing. The two middle steps work on the shared CobreBemX member, so it must exist before
 * either runs. Filling the document also sets the observation flags, which decide later in the
 * same method whether a discount is sent.
 */
#include "boletos/generation/CobreBemX.h"

#include "boletos/generation/FalhaBoleto.h"
#include "frame/FileRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::boletos {
namespace {

const QString kSecao = QStringLiteral("cobrebemx");

QString texto(TQuery& q, const char* coluna) { return q.FieldByName(QLatin1String(coluna)).AsString(); }

QString data(TDateTime dia) { return FormatDateMask(dia, QStringLiteral("dd/mm/yyyy")); }

// A folder as the component takes it, ending with its separator: a folder
// written with backslashes (the component's own system) keeps them.
QString pastaComSeparador(const QString& pasta)
{
    if (pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/')))
        return pasta;
    // Without a final separator, backslashes win only when no forward slash is present: "C:\img"
    // becomes "C:\img\", "/srv/img" becomes "/srv/img/", and a bare "img" or a mixed path gets
    // "/".
    const bool windows = pasta.contains(QLatin1Char('\\')) && !pasta.contains(QLatin1Char('/'));
    return pasta + (windows ? QLatin1Char('\\') : QLatin1Char('/'));
}

QString enderecoDoSite(const char* caminho)
{
    // With no site configured the result is empty rather than a bare path, so the component is
    // given no half-built address. Trailing slashes are cut because caminho brings its own leading
    // one.
    QString site = Settings::value(kSecao, QStringLiteral("site")).trimmed();
    if (site.isEmpty())
        return {};
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QLatin1String(caminho);
}

}  // namespace

TBoletoCobreBemX::TBoletoCobreBemX(TQuery& titulo, TQuery& Q_ParametrosFinanceiro, TQuery& Q_Parametros,
                                   TQuery& Q_AgenciaBoleto, TQuery& Q_Observacao_Banco)
    : m_titulo(titulo), m_parametrosFinanceiro(Q_ParametrosFinanceiro), m_parametros(Q_Parametros),
      m_agencia(Q_AgenciaBoleto), m_observacao(Q_Observacao_Banco)
{
    // The text is set once here, and CarregaHtmlBoletoCobreBemX reruns it with a new bank code.
    // The NOT NULL filter makes a bank without its own HTML return no row, the same as an unknown
    // bank.
    m_html.SQL.Add(QStringLiteral("SELECT /*PRG# 9070*/ HTML_BOLETO_COBREBEMX FROM ZELVA_FIN.BANCO"));
    m_html.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND HTML_BOLETO_COBREBEMX IS NOT NULL"));
}

void TBoletoCobreBemX::CriaCobreBemX()
{
    // The order matters: both steps below dereference the new object, and printing comes last so
    // that a nosso número that is not a number raises before anything is sent to print.
    CobreBemX = CreateOleObject(QStringLiteral("CobreBemX.ContaCorrente"));
    ConfiguraContaCobreBemX();
    PreencheDocumentoCobreBemX();
    CobreBemX->Call(QStringLiteral("ImprimeBoletosSemPreview"));
}

void TBoletoCobreBemX::ConfiguraContaCobreBemX()
{
    // The field is held by reference and read again near the end of this method, so the financial
    // parameters query must stay open on its row until then.
    TField& caminho = m_parametrosFinanceiro.FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"));
    if (caminho.IsNull())
        ReportaFalhaBoleto(ImpressaoBoletoPelaTelaTituloReceber,
                           QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"),
                           QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));

    // Closing first makes Open run again with this title's account keys; otherwise the agency of a
    // previous title could still be in the query.
    m_agencia.Close();
    m_agencia.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(m_titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
    m_agencia.ParamByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))
        .SetValue(m_titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value());
    m_agencia.Open();

    TOleObject& conta = *CobreBemX;
    QString agencia = texto(m_agencia, "CODIGO_AGENCIA_DEFAULT");
    // The digit is trimmed only for the test. Agency "1234" with digit "5" gives "1234-5", and a
    // blank digit leaves "1234" without a hyphen. The account number below has no such test and
    // always carries the hyphen.
    if (const QString digito = texto(m_agencia, "DIGITO_AGENCIA_DEFAULT").trimmed(); !digito.isEmpty())
        agencia += QLatin1Char('-') + texto(m_agencia, "DIGITO_AGENCIA_DEFAULT");
    conta.Set(QStringLiteral("CodigoAgencia"), agencia);
    conta.Set(QStringLiteral("NumeroContaCorrente"),
              texto(m_titulo, "CONTA_CORRENTE_DEFAULT") + QLatin1Char('-') + texto(m_titulo, "DIGITO_CONTA_CORRENTE_DEFAULT"));
    conta.Set(QStringLiteral("CodigoCedente"), texto(m_titulo, "CODIGO_CEDENTE_FORMATADO").trimmed());
    // These three values are the same for every account; the number the boleto really carries is
    // set on the document, from NumeroBoletoTitulo.
    conta.Set(QStringLiteral("InicioNossoNumero"), QStringLiteral("1"));
    conta.Set(QStringLiteral("FimNossoNumero"), QStringLiteral("4"));
    conta.Set(QStringLiteral("ProximoNossoNumero"), QStringLiteral("2"));

    TOleObject& email = conta.Object(QStringLiteral("PadroesBoleto.PadroesBoletoEmail"));
    TOleObject& smtp = email.Object(QStringLiteral("SMTP"));
    smtp.Set(QStringLiteral("Servidor"), Settings::value(kSecao, QStringLiteral("smtp_servidor"), QStringLiteral("localhost")));
    smtp.Set(QStringLiteral("Porta"), 25);
    smtp.Set(QStringLiteral("Usuario"), Settings::value(kSecao, QStringLiteral("smtp_usuario")));
    smtp.SetSecret(QStringLiteral("Senha"), Settings::value(kSecao, QStringLiteral("smtp_senha")));
    email.Set(QStringLiteral("URLImagensCodigoBarras"), enderecoDoSite("/imagenscbe/"));
    email.Set(QStringLiteral("URLLogotipo"), enderecoDoSite("/banners/BannerCBE.gif"));
    TOleObject& padroesEmail = email.Object(QStringLiteral("PadroesEmail"));
    padroesEmail.Set(QStringLiteral("Assunto"), QStringLiteral("Boleto de Cobrança"));
    TOleObject& remetente = padroesEmail.Object(QStringLiteral("EmailFrom"));
    remetente.Set(QStringLiteral("Endereco"), texto(m_titulo, "EMAIL_FINANCEIRO"));
    remetente.Set(QStringLiteral("Nome"), texto(m_titulo, "NOME_EMPRESA"));
    padroesEmail.Set(QStringLiteral("FormaEnvio"), 0);

    TOleObject& impresso = conta.Object(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso"));
    // CaminhoExe serves twice: first as the image folder, then, once the file name is appended, as
    // the full path of the banner. The folder property must therefore be set before the append,
    // and after this method the member no longer holds a folder.
    CaminhoExe = pastaComSeparador(caminho.AsString());
    impresso.Set(QStringLiteral("CaminhoImagensCodigoBarras"), CaminhoExe);
    CaminhoExe += QStringLiteral("BannerCBX.gif");
    impresso.Set(QStringLiteral("ArquivoLogotipo"), CaminhoExe);
    impresso.Set(QStringLiteral("MargemSuperior"), 3);
}

void TBoletoCobreBemX::PreencheDocumentoCobreBemX()
{
    TOleObject& conta = *CobreBemX;
    TOleObject& documentos = conta.Object(QStringLiteral("DocumentosCobranca"));
    // Leaves the collection with just the document added below, so the print call covers this
    // title alone.
    documentos.Call(QStringLiteral("Clear"));

    TOleObject& impresso = conta.Object(QStringLiteral("PadroesBoleto.PadroesBoletoImpresso"));
    const QString html = CarregaHtmlBoletoCobreBemX(m_titulo.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    // A bank with its own HTML gets the customised receipt; any other falls back to the standard
    // layout, so a missing template does not stop the printing.
    if (!html.isEmpty()) {
        impresso.Set(QStringLiteral("LayoutBoleto"), QStringLiteral("PadraoReciboPersonalizado"));
        impresso.Set(QStringLiteral("HTMLReciboPersonalizado"), html);
    } else {
        impresso.Set(QStringLiteral("LayoutBoleto"), QStringLiteral("CarnetReciboTopo"));
    }

    TOleObject& documento = documentos.CallObject(QStringLiteral("Add"));
    documento.Set(QStringLiteral("NumeroDocumento"), AjustaNomeArquivo(texto(m_titulo, "NUMERO_DOCUMENTO")));
    documento.Set(QStringLiteral("NomeSacado"), texto(m_titulo, "NOME_CLIENTE"));
    // Only the property name depends on the type; the number comes from the same column. Anything
    // other than "F", an empty type included, is sent as a CNPJ.
    documento.Set(texto(m_titulo, "TIPO_INSCRICAO") == QLatin1String("F") ? QStringLiteral("CPFSacado")
                                                                          : QStringLiteral("CNPJSacado"),
                  texto(m_titulo, "CNPJ_CLIENTE"));
    documento.Set(QStringLiteral("EnderecoSacado"), texto(m_titulo, "ENDERECO"));
    documento.Set(QStringLiteral("BairroSacado"), texto(m_titulo, "BAIRRO"));
    documento.Set(QStringLiteral("CidadeSacado"), texto(m_titulo, "CIDADE"));
    documento.Set(QStringLiteral("EstadoSacado"), texto(m_titulo, "UF"));
    documento.Set(QStringLiteral("CepSacado"), texto(m_titulo, "CEP"));

    // Read once, so the document and processing dates agree even if midnight passes in between.
    const TDateTime hoje = Hoje();
    documento.Set(QStringLiteral("DataDocumento"), data(hoje));
    // A null due date leaves the property untouched instead of sending day zero.
    if (TField& vencimento = m_titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")); !vencimento.IsNull())
        documento.Set(QStringLiteral("DataVencimento"), data(vencimento.AsDateTime()));
    documento.Set(QStringLiteral("DataProcessamento"), data(hoje));
    documento.Set(QStringLiteral("ValorDocumento"), m_titulo.FieldByName(QStringLiteral("VALOR")).AsCurrency().toDouble());

    // The daily interest is an amount, or under METODO_C a percentage; the
    // other member is zeroed only when the amount is used, so a percentage
    // set under METODO_C reaches the component.
    const double mora = m_titulo.FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency().toDouble();
    if (Calculo_Mora != QLatin1String("METODO_C")) {
        documento.Set(QStringLiteral("ValorJurosDiaAtraso"), mora);
        documento.Set(QStringLiteral("PercentualJurosDiaAtraso"), 0.0);
    } else {
        documento.Set(QStringLiteral("PercentualJurosDiaAtraso"), mora);
    }
    const double multa = m_titulo.FieldByName(QStringLiteral("MULTA")).AsCurrency().toDouble();
    // The test is the reverse of the interest one: here METODO_A is the percentage case and every
    // other method means an amount. A MULTA of 2.00 is thus 2 percent under METODO_A and 2.00 in
    // money otherwise. Just one of the two properties is set.
    documento.Set(Calculo_Multa != QLatin1String("METODO_A") ? QStringLiteral("valorMultaAtraso")
                                                             : QStringLiteral("PercentualMultaAtraso"),
                  multa);

    const QVariant correspondente = Banco_Correspondente;
    m_observacao.Close();
    // The observation belongs to the correspondent bank when there is one; a null or empty value
    // falls back to the title's own bank code.
    m_observacao.ParamByName(QStringLiteral("BANCO"))
        .SetValue(correspondente.isNull() || correspondente.toString().isEmpty() ? QVariant(Codigo_Banco) : correspondente);
    m_observacao.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(m_titulo.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
    m_observacao.Open();
    QString observacao;
    // Reset before the test, so a title without an observation does not inherit the flags of the
    // one before and lose its discount.
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    if (!m_observacao.IsEmpty() && !m_observacao.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull()) {
        // Inside this block the name hides the texto helper, so columns are read through
        // FieldByName here.
        const QString texto = m_observacao.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
        const ObservacaoSubstituida r = SubstituiMarcadoresObservacao(
            texto, m_valoresObservacao.Valores(m_titulo, texto),
            m_observacao.FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger(), 0);
        observacao = r.texto;
        ObservacaoValorAbatimento = r.valorAbatimento ? 1 : 0;
        ObservacaoDiasProtesto = r.diasProtesto ? 1 : 0;
    }
    m_observacao.Close();

    const bool descontoNoBoleto = m_parametros.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    // This must come after the observation is processed, since its flag takes part. With the
    // parameter at 1 and a DESCONTO_ABATIMENTO of 10.00, the component gets 10.0 when the flag is
    // 0, and 0.0 when the substitution has raised it.
    documento.Set(QStringLiteral("ValorDesconto"),
                  descontoNoBoleto && ObservacaoValorAbatimento == 0
                      ? m_titulo.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsCurrency().toDouble()
                      : 0.0);
    documento.Set(QStringLiteral("ValorOutrosAcrescimos"), 0.0);
    TOleObject& padroes = documento.Object(QStringLiteral("PadroesBoleto"));
    padroes.Set(QStringLiteral("Demonstrativo"), QString());
    padroes.Set(QStringLiteral("InstrucoesCaixa"), observacao);

    TOleObject& email = documento.Object(QStringLiteral("EnderecosEmailSacado")).CallObject(QStringLiteral("Add"));
    // Read back from the document, so NomeSacado has to be set before this point.
    email.Set(QStringLiteral("Nome"), documento.Get(QStringLiteral("NomeSacado")));
    email.Set(QStringLiteral("Endereco"), QString());

    TOleObject& controle = documento.Object(QStringLiteral("ControleProcessamentoDocumento"));
    controle.Set(QStringLiteral("Imprime"), 0);
    controle.Set(QStringLiteral("EnviaEmail"), 0);
    controle.Set(QStringLiteral("GravaRemessa"), 0);

    documento.Set(QStringLiteral("NossoNumero"), NumeroBoletoTitulo);
    // The comparison means "no longer than the mask": with a mask of 10 characters, a number of 10
    // asks the component to work out the check digit, while one of 11 leaves the property alone.
    if (!NumeroBoletoTitulo.isEmpty()
        && NumeroBoletoTitulo.size() < conta.Get(QStringLiteral("MascaraNossoNumero")).toString().size() + 1)
        documento.Set(QStringLiteral("CalculaDacNossoNumero"), true);

    // The checks use the value the component returns, not NumeroBoletoTitulo, so they cover
    // whatever it did with the number when it was set.
    const QString nossoNumero = documento.Get(QStringLiteral("NossoNumero")).toString();
    const QString semBrancos = nossoNumero.trimmed();
    bool numerico = false;
    const double valor = semBrancos.toDouble(&numerico);
    if (!semBrancos.isEmpty() && !numerico)
        throw EConvertError(QStringLiteral("'") + nossoNumero + QStringLiteral("' não é um valor numérico válido"));
    if (semBrancos.isEmpty() || valor == 0)
        ReportaFalhaBoleto(ImpressaoBoletoPelaTelaTituloReceber,
                           QStringLiteral("Nosso Número em branco ou Inválido (") + nossoNumero + QStringLiteral(")"));
}

QString TBoletoCobreBemX::CarregaHtmlBoletoCobreBemX(const QVariant& banco)
{
    // Closed before the parameter changes so that Open fetches the row of this bank. Only the
    // first row is read, and no row gives an empty string, which the caller takes as "use the
    // standard layout". A null bank code matches nothing and ends the same way.
    m_html.Close();
    m_html.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    m_html.Open();
    const QString html = m_html.IsEmpty() ? QString() : m_html.Fields(0).AsString();
    m_html.Close();
    return html;
}

}  // namespace zelva::boletos
