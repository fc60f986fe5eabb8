#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva {

// A message variable of an entity ("<TITULO>", "<LISTA_ANEXO>") and what it
// stands for in that entity's notification.
struct TTag {
    QVariant variavel;
    QVariant valor;
};

// An entity a notification goes to, with its message variables; the caller
// keeps it while the notification form runs.
class TEntidade {
public:
    QVariant idEntidade;
    std::vector<TTag> ListaTags;

    void adicionarTag(TTag tag) { ListaTags.push_back(std::move(tag)); }
    void adicionarTag(const QVariant& variavel, const QVariant& valor) { ListaTags.push_back({variavel, valor}); }
    // The tag of that variable (compared without regard to case); nullptr when absent.
    [[nodiscard]] TTag* tag(const QString& variavel);
};

// A file attached to the notifications: to every recipient (idEntidade 0)
// or to the one entity it belongs to (a boleto).
struct TAnexo {
    QString nomeArquivo;     // without its folder
    QString caminhoArquivo;  // the full path
    QString tamanhoArquivo;  // formatted for the list
    double idEntidade = 0;
};

// One notification: a recipient entity, its addresses and texts, and the
// attachments of the form's list that go with it.
struct TNotificacoes {
    QVariant chave;  // the entity's id
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario;  // addresses separated by ";"
    QVariant assunto;
    QVariant mensagem;
    QVariant nome;
    QVariant codigoEmpresa;
    QVariant idProcesso;
    std::vector<const TAnexo*> ListaAnexos;  // the form's, not owned
    TEntidade* Entidade = nullptr;           // the caller's, not owned
};

// The size as the attachment list shows it: above 1073741824 bytes in "Gb",
// above 1048576 in "Mb", up to 1024 in "bytes", otherwise in "Kb", with up
// to two decimals after a comma (1048576 bytes are "1024 Kb").
[[nodiscard]] QString formatarTamanhoArquivo(std::int64_t bytes);
// The file's size in bytes; -1 when it is not there.
[[nodiscard]] std::int64_t TamanhoArquivoBytes(const QString& arquivo);
[[nodiscard]] QString getTamanhoArquivoFormatado(const QString& caminho);

// Each tag's variable, in list order, replaced wherever it stands (without
// regard to case) by the tag's value.
[[nodiscard]] QString SubstituiVariavelMensagem(const std::vector<TTag>& ListaTags, const QString& mensagemOriginal);

// One address as the queue's sender accepts it.
[[nodiscard]] bool emailValido(const QString& endereco);

// The first reason the notifications cannot go, as the user reads it
// (naming the entity); nothing when all can.
[[nodiscard]] std::optional<QString> validaNotificacoes(const std::vector<std::unique_ptr<TNotificacoes>>& lista);

// The kind of e-mail a process reads and records: "FI" for process 1, "CP"
// for 2, "PE" for the others.
[[nodiscard]] QString tipoEmailProcesso(double idProcesso);

}  // namespace zelva
