#include <set>

#include "frame/SqlRoutines.h"
#include "integrations/settings/IntegracaoLog.h"
#include "integrations/trip/MonitoramentoRavex.h"
#include "integrations/trip/RavexRegras.h"
#include "integrations/trip/TrafegusRegras.h"
#include "integrations/trip/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip/ValidacaoRegras.h"
#include "platform/core/Decimal.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva {

using ravex::campo;
using ravex::ponto;
using ravex::regional;
using ravex::semId;

namespace {

// The key of ZELVA.CLAUSULA_IN under which the route-order screen leaves
// the orders to register.
constexpr int kChavePedidos = 1;

void abreItens(TQuery& itens, double pedido, int empresa)
{
    itens.Close();
    itens.ParamByName(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    itens.ParamByName(QStringLiteral("codigo_empresa")).SetAsInteger(empresa);
    itens.Open();
}

}  // namespace

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString& layout, double idApi)
{
    vErro = false;
    if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
        return;
    TQuery pedidos;
    pedidos.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO P"));
    pedidos.SQL.Add(QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ZELVA.CLAUSULA_IN C"));
    pedidos.SQL.Add(QStringLiteral("                WHERE C.CHAVE = :CHAVE AND C.NUMERO = P.SEQUENCIAL_PEDIDO)"));
    pedidos.SQL.Add(QStringLiteral(" ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(kChavePedidos);
    pedidos.Open();
    for (; !pedidos.Eof(); pedidos.Next()) {
        vSequencialPedido = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
        const QString pedido = integracao::NumeroRomaneio(vSequencialPedido);
        exibirLog(QStringLiteral("Integrando Pedido ") + pedido + QStringLiteral("..."));
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (Q_Pedido.IsEmpty()) {
            exibirLog(QStringLiteral("Atenção, pedido ") + pedido + QStringLiteral(" não encontrado na empresa ")
                          + QString::number(vCodigoEmpresa) + QStringLiteral(", não integrado."),
                      kVermelho);
            continue;
        }
        if (semId(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX")
            && !enviarGrupoReferencia(QStringLiteral("enviarGrupoReferencia"), idApi))
            return;

        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (semId(Q_Pedido, "ID_CIDADE_RAVEX")) {
            if (semId(Q_Pedido, "ID_UF_RAVEX") && !ObterEstado(QStringLiteral("obterEstado"), idApi))
                return;
            if (!ObterCidade(QStringLiteral("obterCidade"), idApi))
                return;
        } else {
            exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."));
        }

        if (semId(Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX")) {
            openQuerys(QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(QStringLiteral("enviarPontoReferencia"), idApi))
                return;
        }

        // A product two items share is registered once.
        std::set<double> produtos;
        abreItens(Q_ItemPedido, vSequencialPedido, vCodigoEmpresa);
        for (; !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialProduto = Q_ItemPedido.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
            if (!semId(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX") || !produtos.insert(vSequencialProduto).second)
                continue;
            if (!enviarProdutos(QStringLiteral("enviarProdutos"), idApi))
                return;
        }

        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (semId(Q_Pedido, "PED_INTEGRACAO_RAVEX") && !enviarPedido(QStringLiteral("enviarPedido"), idApi))
            return;

        abreItens(Q_ItemPedido, vSequencialPedido, vCodigoEmpresa);
        for (; !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialItemPedido = Q_ItemPedido.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsFloat();
            if (semId(Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX")
                && !enviarItensPedido(QStringLiteral("enviarItensPedido"), idApi))
                return;
        }

        TQuery marca;
        marca.SQL.Add(
            QStringLiteral("SELECT ID_PEDIDO_INTEGRACAO, SITUACAO_INTEGRACAO FROM ZELVA_VEN.PEDIDO_INTEGRACAO"));
        marca.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
        marca.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(vSequencialPedido);
        marca.Open();
        TQuery grava;
        if (marca.IsEmpty()) {
            grava.SQL.Add(
                QStringLiteral("INSERT INTO ZELVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO,"));
            grava.SQL.Add(QStringLiteral("       SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO)"));
            grava.SQL.Add(QStringLiteral("VALUES (ZELVA_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL, :PEDIDO, 'F', 'E', 'API')"));
            grava.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(vSequencialPedido);
            grava.ExecSQL();
        } else if (campo(marca, "SITUACAO_INTEGRACAO") != QLatin1String("E")) {
            grava.SQL.Add(QStringLiteral("UPDATE ZELVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E'"));
            grava.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
            grava.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(vSequencialPedido);
            grava.ExecSQL();
        }
        exibirLog(QStringLiteral("Pedido ") + pedido + QStringLiteral(" integrado com sucesso..."), kVerde);
        exibirLog(QStringLiteral("...................................."));
    }
}

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(const QString& recurso, double idApi)
{
    QString descricao = vDescricaoTipoCliente.trimmed();
    if (descricao.isEmpty())
        descricao = campo(Q_Pedido, "DESCRICAO_TIPO_CLIENTE");
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("nome"), descricao);
    json.fechaObjeto();

    ChamadaRavex c("enviarGrupoReferencia");
    c.progresso = QStringLiteral("Enviando Tipo de Cliente...");
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex(
            "UPDATE ZELVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_TIPO_CLIENTE = :CHAVE", id,
            vSequencialTipoCliente);
    };
    c.linhaSucesso = QStringLiteral("Tipo de Cliente enviado com sucesso...");
    c.identificador = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    c.chaveDoId = true;
    c.outra = ChamadaRavex::Outra::Nada;
    c.erro = ChamadaRavex::Erro::Aborta;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Grupo de Referência Pendente");
    return chamaRavex(c, recurso, idApi);
}

void TF_IntegracaoMonitoramentoViagens::gravaLugarRavex(const char* coluna, const QString& id)
{
    // The ids go where the order's state comes from: its delivery place
    // when that has a state of its own, else its client.
    const bool local = campo(Q_Pedido, "IDENTIFICAUF") == QLatin1String("localEntrega")
                       && !campo(Q_Pedido, "SEQUENCIAL_LOCAL_ENTREGA").isEmpty();
    const QString sql = local ? QStringLiteral(
                            "UPDATE ZELVA_FIN.LOCAL_ENTREGA SET %1 = :ID"
                            " WHERE SEQUENCIAL_LOCAL_ENTREGA = :CHAVE")
                              : QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET %1 = :ID WHERE CODIGO_CLIENTE = :CHAVE");
    gravaIdRavex(
        sql.arg(QLatin1String(coluna)).toUtf8().constData(), id,
        Q_Pedido.FieldByName(local ? QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA") : QStringLiteral("CODIGO_CLIENTE"))
            .AsFloat());
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(const QString& recurso, double idApi)
{
    ChamadaRavex c("ObterEstado");
    c.progresso = QStringLiteral("Buscando Estado...");
    c.paradaSegue = true;
    c.metodo = "GET";
    c.marcadores = {{QStringLiteral("sigla"), campo(Q_Pedido, "UF")},
                    {QStringLiteral("pais"), QStringLiteral("Brasil")}};
    c.campoId = QStringLiteral("id");
    c.grava = [this](const QString& id) { gravaLugarRavex("ID_UF_RAVEX", id); };
    c.linhaSucesso = QStringLiteral("Estado encontrado com sucesso...");
    c.identificador = QStringLiteral("ObterEstado");
    c.chave = regional(Q_Pedido, "SEQUENCIAL_PEDIDO");
    c.outra = ChamadaRavex::Outra::Destaque;
    c.linhaOutra = QStringLiteral("Estado não encontrada");
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no ObterEstado - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Localiza ObterEstado Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(const QString& recurso, double idApi)
{
    // The state's id as it stands now, the one the state's look-up has just
    // stored included.
    openQuerys(QStringLiteral("EnviaPedidoRavex"));
    ChamadaRavex c("ObterCidade");
    c.progresso = QStringLiteral("Buscando Cidade...");
    c.progressoAposParadas = true;
    c.paradaSegue = true;
    c.metodo = "GET";
    c.marcadores = {{QStringLiteral("estadoId"), regional(Q_Pedido, "ID_UF_RAVEX")},
                    {QStringLiteral("nome"), campo(Q_Pedido, "CIDADE")}};
    c.campoId = QStringLiteral("id");
    c.grava = [this](const QString& id) { gravaLugarRavex("ID_CIDADE_RAVEX", id); };
    c.linhaSucesso = QStringLiteral("Cidade encontrado com sucesso...");
    c.identificador = QStringLiteral("ObterCidade");
    c.chave = regional(Q_Pedido, "SEQUENCIAL_PEDIDO");
    c.outra = ChamadaRavex::Outra::Destaque;
    c.linhaOutra = QStringLiteral("Cidade não encontrada");
    c.erro = ChamadaRavex::Erro::FalsoComErro;
    c.linhaErro = QStringLiteral("Atenção! Falha no ObterCidade - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Localiza ObterCidade Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(const QString& recurso, double idApi)
{
    TQuery& p = Q_Pedido;
    if (semId(p, "ID_CIDADE_RAVEX")) {
        // The refusal's row goes under this resource, not the city's.
        abreRecurso(recurso, idApi);
        vStatusCode = 999;
        vRecurso = QStringLiteral("enviarPontoReferencia");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Envio de Ponto de Referência Pendente");
        exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro "
                                 "na plataforma Ravex e envie novamente."),
                  kVermelho);
        Abort();
    }
    const QString email = regional(p, "E_MAIL");
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("codigo"), regional(p, "CODIGO_CLIENTE"));
    json.valor(QStringLiteral("tipoPessoa"), QStringLiteral("F"));
    json.valor(QStringLiteral("cnPjCpf"), regional(p, "CGC"));
    json.valor(QStringLiteral("numeroIdentificacao"), regional(p, "INSCRICAO_ESTADUAL"));
    json.valor(QStringLiteral("nome"), regional(p, "RAZAO_SOCIAL"));
    json.valor(QStringLiteral("telefone"), regional(p, "TELEFONE"));
    json.valor(QStringLiteral("email"), email);
    json.valor(QStringLiteral("contato"), email);
    json.valor(QStringLiteral("endereco"), regional(p, "ENDERECO"));
    json.valor(QStringLiteral("complemento"), QString());
    json.valor(QStringLiteral("bairro"), p.FieldByName(QStringLiteral("BAIRRO")).AsString());
    json.valor(QStringLiteral("cep"), regional(p, "CEP"));
    json.valor(QStringLiteral("latitude"), regional(p, "LATITUDE"));
    json.valor(QStringLiteral("longitude"), regional(p, "LONGITUDE"));
    json.valor(QStringLiteral("grupoReferenciaId"), regional(p, "GRUPOREFERENCIAID"));
    json.valor(QStringLiteral("cidadeId"), regional(p, "ID_CIDADE_RAVEX"));
    json.fechaObjeto();

    ChamadaRavex c("enviarPontoReferencia");
    c.progresso = QStringLiteral("Enviando Ponto de Referencia...");
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CHAVE", id,
                     vCodigoCliente);
    };
    c.linhaSucesso = QStringLiteral("Ponto de Referência enviado com sucesso...");
    c.identificador = QStringLiteral("Envio de Ponto de Referência Concluído");
    c.chaveDoId = true;
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Aborta;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Ponto de Referência Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(const QString& recurso, double idApi)
{
    TQuery& i = Q_ItemPedido;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("codigo"), regional(i, "CODIGO_PRODUTO"));
    json.valor(QStringLiteral("descricao"), regional(i, "DESCRICAO"));
    json.valor(QStringLiteral("unidade"), regional(i, "UNIDADE_MEDIDA_INDEA"));
    json.valor(QStringLiteral("pesoLiquido"), regional(i, "PESO_LIQUIDO"));
    json.valor(QStringLiteral("pesoBruto"), regional(i, "PESO_BRUTO"));
    json.fechaObjeto();

    const QString produto = integracao::NumeroRomaneio(vSequencialProduto);
    ChamadaRavex c("enviarProdutos");
    c.progresso = QStringLiteral("Enviando Produto");
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PRODUTO = :CHAVE", id,
                     vSequencialProduto);
    };
    c.linhaSucesso = QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!");
    c.identificador = QStringLiteral("Envio de Produto Concluído");
    c.chave = produto;
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Falso;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Produto Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(const QString& recurso, double idApi)
{
    // The order weighs what its products weigh together.
    abreItens(Q_Peso, vSequencialPedido, vCodigoEmpresa);
    Decimal peso;
    for (; !Q_Peso.Eof(); Q_Peso.Next())
        peso = peso + Q_Peso.FieldByName(QStringLiteral("PESO_BRUTO")).AsDecimal();
    const QString textoPeso = peso.rounded(2).toString();
    TQuery& p = Q_Pedido;
    integracao::EscritorJson json;
    // A date the order does not have goes as null, not as an empty date.
    const auto data = [&p, &json](const char* membro, const char* nome) {
        const QString texto = ravex::dataUtc(p, nome);
        if (texto.isEmpty())
            json.literal(QLatin1String(membro), QStringLiteral("null"));
        else
            json.valor(QLatin1String(membro), texto);
    };
    json.abreObjeto();
    json.valor(QStringLiteral("numero"), regional(p, "SEQUENCIAL_PEDIDO"));
    data("estimativaEntrega", "DATA_ENTREGA");
    data("dataPedido", "DATA_EMISSAO");
    json.valor(QStringLiteral("pesoBruto"), textoPeso);
    json.valor(QStringLiteral("pesoLiquido"), textoPeso);
    json.valor(QStringLiteral("valorPedido"), ponto(p, "VALOR"));
    json.valor(QStringLiteral("observacoes"), regional(p, "OBSERVACAO"));
    json.valor(QStringLiteral("unidadeId"), regional(Q_Parametros, "ID_EMPRESA_RAVEX"));
    json.valor(QStringLiteral("pontoReferenciaId"), regional(p, "PONTOREFERENCIAID"));
    json.fechaObjeto();

    ChamadaRavex c("enviarPedido");
    c.progresso = QStringLiteral("Enviando Pedido");
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PEDIDO = :CHAVE", id,
                     vSequencialPedido);
    };
    c.identificador = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    c.chaveDoId = true;
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Falso;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    c.fimLinhaErro = QStringLiteral(", verique no console de integração");
    c.pendente = QStringLiteral("Envio de Pedido Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(const QString& recurso, double idApi)
{
    TQuery& i = Q_ItemPedido;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("quantidade"), regional(i, "QUANTIDADE"));
    json.valor(QStringLiteral("valorUnitario"), ponto(i, "VALOR_UNITARIO"));
    json.valor(QStringLiteral("produtoId"), regional(i, "PROD_INTEGRACAO_RAVEX"));
    json.fechaObjeto();

    const QString item = integracao::NumeroRomaneio(vSequencialItemPedido);
    ChamadaRavex c("enviarItensPedido");
    c.progresso = QStringLiteral("Enviando Item");
    c.marcadores = {{QStringLiteral("id_pedido"), regional(i, "PED_INTEGRACAO_RAVEX")}};
    c.corpo = json.texto();
    c.grava = [this](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_ITEM_PEDIDO = :CHAVE",
                     id, vSequencialItemPedido);
    };
    c.linhaSucesso = QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso...");
    c.identificador = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    c.chave = item;
    c.outra = ChamadaRavex::Outra::Falso;
    c.erro = ChamadaRavex::Erro::Falso;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Itens do Pedido Pendente");
    return chamaRavex(c, recurso, idApi);
}

void TF_IntegracaoMonitoramentoViagens::abreVeiculo(TQuery& q)
{
    double equipamento = vCodigoEquipamento;
    if (equipamento == 0 && Q_Romaneio.Active() && !Q_Romaneio.IsEmpty())
        equipamento = Q_Romaneio.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsFloat();
    q.Close();
    q.ParamByName(QStringLiteral("codigo_equipamento")).SetAsFloat(equipamento);
    q.Open();
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString& layout, double idApi)
{
    vErro = false;
    if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
        return;
    abreVeiculo(Q_TipoVeiculo);
    if (Q_TipoVeiculo.IsEmpty()) {
        vStatusCode = 999;
        vRecurso = QStringLiteral("enviarTipoVeiculo");
        vJsonEnvio.clear();
        vIdentificador = QStringLiteral("Envio de Tipo Veículo Pendente");
        exibirLog(QStringLiteral("Atenção, veículo não cadastrado ou sem tipo de frota: nada foi enviado ao Ravex."),
                  kVermelho);
        vErro = true;
        return;
    }
    if (semId(Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX") && !enviarTipoVeiculo(QStringLiteral("enviarTipoVeiculo"), idApi))
        return;
    abreVeiculo(Q_Veiculo);
    vExisteTransportadora = false;
    if (!campo(Q_Veiculo, "CNPJ_CPF").isEmpty()) {
        if (!localizarTransportadora(QStringLiteral("localizarTransportadora"), idApi))
            return;
        if (!vExisteTransportadora)
            exibirLog(QStringLiteral("Transportadora não localizada"), corDestaque());
    }
    // The vehicle goes whether Ravex knows its carrier or not, with the
    // carrier's id as the look-up has just stored it.
    abreVeiculo(Q_Veiculo);
    if (semId(Q_Veiculo, "EQUIPAMENTOID"))
        (void)enviarVeiculoRavex(QStringLiteral("enviarVeiculo"), idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(const QString& recurso, double idApi)
{
    TQuery& t = Q_TipoVeiculo;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("nome"), regional(t, "NOME"));
    json.valor(QStringLiteral("peso"), regional(t, "PESO"));
    json.valor(QStringLiteral("cubagem"), regional(t, "CUBAGEM"));
    json.valor(QStringLiteral("tara"), regional(t, "TARA"));
    json.valor(QStringLiteral("descricao"), QString());
    json.literal(QStringLiteral("ehCavalo"), QStringLiteral("false"));
    json.fechaObjeto();

    const double tipo = t.FieldByName(QStringLiteral("CODIGO_TIPO")).AsFloat();
    ChamadaRavex c("enviarTipoVeiculo");
    c.progresso = QStringLiteral("Enviando Tipo Veículo...");
    c.corpo = json.texto();
    c.grava = [this, tipo](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_TIPO = :CHAVE", id, tipo);
    };
    c.linhaSucesso = QStringLiteral("Tipo Veículo enviado com sucesso...");
    c.identificador = QStringLiteral("Envio de Tipo Veículo Concluído");
    c.chave = regional(t, "CODIGO_TIPO");
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Aborta;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Tipo Veículo Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(const QString& recurso, double idApi)
{
    const double proprietario = Q_Veiculo.FieldByName(QStringLiteral("CODIGO_PROPRIETARIO")).AsFloat();
    ChamadaRavex c("localizarTransportadora");
    c.progresso = QStringLiteral("Localizando Transportadora...");
    c.metodo = "GET";
    c.sufixo = campo(Q_Veiculo, "CNPJ_CPF");
    c.campoId = QStringLiteral("id");
    c.antesGravar = [this] { vExisteTransportadora = true; };
    c.grava = [this, proprietario](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_PROPRIETARIO = :CHAVE",
                     id, proprietario);
    };
    c.linhaSucesso = QStringLiteral("Atualização Transportadora enviado com sucesso...");
    c.identificadorDoId = true;
    c.chave = regional(Q_Veiculo, "CODIGO_PROPRIETARIO");
    c.outra = ChamadaRavex::Outra::Nada;
    c.aoOutra = [this] { vExisteTransportadora = false; };
    c.erro = ChamadaRavex::Erro::Aborta;
    c.linhaErro = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Consulta de Transportadora Pendente");
    return chamaRavex(c, recurso, idApi);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(const QString& recurso, double idApi)
{
    TQuery& v = Q_Veiculo;
    integracao::EscritorJson json;
    json.abreObjeto();
    json.valor(QStringLiteral("transportadoraId"), regional(v, "TRANSPORTADORID"));
    json.valor(QStringLiteral("tipoVeiculoId"), regional(v, "TIPOVEICULOID"));
    json.valor(QStringLiteral("frota"), regional(v, "FROTA"));
    json.valor(QStringLiteral("placa"), regional(v, "PLACA"));
    json.valor(QStringLiteral("peso"), ponto(v, "PESO"));
    json.valor(QStringLiteral("cubagem"), regional(v, "CUBAGEM"));
    json.valor(QStringLiteral("tara"), ponto(v, "TARA"));
    json.valor(QStringLiteral("eixos"), regional(v, "TIPO_RODADO"));
    json.literal(QStringLiteral("spot"), QStringLiteral("false"));
    json.literal(QStringLiteral("estrangeiro"), QStringLiteral("false"));
    json.fechaObjeto();

    const double equipamento = v.FieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).AsFloat();
    ChamadaRavex c("enviarVeiculoRavex");
    c.progresso = QStringLiteral("Enviando Veículo");
    c.corpo = json.texto();
    c.grava = [this, equipamento](const QString& id) {
        gravaIdRavex("UPDATE ZELVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_EQUIPAMENTO = :CHAVE", id,
                     equipamento);
    };
    c.linhaSucesso = QStringLiteral("Veículo enviado com sucesso...");
    c.identificadorDoId = true;
    c.chave = regional(v, "CODIGO_EQUIPAMENTO");
    c.outra = ChamadaRavex::Outra::Falha;
    c.erro = ChamadaRavex::Erro::Aborta;
    c.linhaErro = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    c.fimLinhaErro = QStringLiteral(", verifique no console de integração");
    c.pendente = QStringLiteral("Envio de Veículo Pendente");
    return chamaRavex(c, recurso, idApi);
}

}  // namespace zelva
