#include "contest/store_snapshot.h"

#include "common/errors.h"
#include "common/line_file.h"
#include "common/parallel_blocks.h"
#include "common/text.h"
#include "contest/contest_paths.h"
#include "contest/foreign_files.h"
#include "contest/ordine_byte.h"
#include "contest/pool_danneggiato.h"
#include "contest/record_qso.h"
#include "contest/store_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace volpe {

bool riga_libreria_usabile(std::string_view riga) {
    return riga.size() >= 30 && riga.find("ERROR") == std::string_view::npos &&
           riga.find("DELETED") == std::string_view::npos;
}

StoreSnapshot::StoreSnapshot(const ContestPaths& paths) : paths_(&paths) {
    lib_1a_.percorso = store_paths(paths, "1A").lib_banda;
    lib_2a_.percorso = store_paths(paths, "2A").lib_banda;
    partecipanti_file_.percorso = store_paths(paths, "1A").partecipanti_ita;
    lib_ita_est_.percorso = store_paths(paths, "1A").libreria_ita_est;
    contest_.percorso = store_paths(paths, "1A").somma_qso_tutti;
    pool_1a_.percorso = store_paths(paths, "1A").somma_qso;
    pool_2a_.percorso = store_paths(paths, "2A").somma_qso;
    doppi_.percorso = store_paths(paths, "1A").qso_doppi;
}

std::uint64_t testo_breve(std::string_view testo) {
    if (testo.size() > 7)
        return 0;
    std::uint64_t n = testo.size() + 1;
    for (std::size_t k = 0; k < testo.size(); ++k)
        n |= static_cast<std::uint64_t>(static_cast<unsigned char>(testo[k])) << (8 * (k + 1));
    return n;
}

bool stessa_ora(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.ora_breve, b.ora_breve, [&] { return a.ora() == b.ora(); });
}

bool stesso_modo(const RigaPool& a, const RigaPool& b) {
    return stesso_breve(a.modo_breve, b.modo_breve, [&] { return a.modo() == b.modo(); });
}

RigaPool leggi_riga_pool(std::string_view riga) {
    RigaPool p;
    p.riga = riga;
    if (riga.size() < kCodaCallPool)
        return p;
    const std::string_view record = record_di_pool(riga, kCodaSommaQso);
    const auto campi = campi_record_vista(record);
    if (!campi)
        return p;
    p.qso = true;
    // Where a view into the line stands in it.
    const auto campo = [riga](std::string_view v) {
        return RigaPool::Campo{static_cast<std::uint32_t>(v.empty() ? 0 : v.data() - riga.data()),
                               static_cast<std::uint32_t>(v.size())};
    };
    p.n_titolare = static_cast<std::uint8_t>(rtrim_view(call_di_pool(riga)).size());
    p.campo_call = campo(campi->call_lavorato());
    const std::string_view campo_ora = campi->campo[1];
    p.campo_ora_ = campo(campo_ora);
    for (std::size_t k = 0; k < 4 && k < campo_ora.size(); ++k)
        if (campo_ora[k] < '0' || campo_ora[k] > '9') {
            p.ora_non_numerica = static_cast<std::int8_t>(k + 1);
            break;
        }
    p.n_ora = static_cast<std::uint8_t>(rtrim_view(campo_ora.substr(0, 8)).size());
    p.minuti = minuti_ora_qso(p.ora());
    p.campo_modo = campo(trim_view(campi->campo[3]));
    p.ora_breve = testo_breve(p.ora());
    p.modo_breve = testo_breve(p.modo());
    p.km = val(campi->campo[10]);
    const double ricevuto = val(campi->campo[7]);
    if (ricevuto >= 0 && ricevuto < 1e15 && ricevuto == std::floor(ricevuto)) {
        // A whole number prints as its plain digits: the last three, zeros in front, without formatting it.
        auto resto = static_cast<long long>(ricevuto) % 1000;
        for (int k = 2; k >= 0; --k, resto /= 10)
            p.ricevuto[k] = static_cast<char>('0' + resto % 10);
    } else {
        const std::string numero = num_plain(ricevuto);
        const std::string tre = right("0000" + numero, 3);
        for (std::size_t k = 0; k < 3; ++k)
            p.ricevuto[k] = k < tre.size() ? tre[k] : '0';
    }
    p.doppio = doppio_di_pool(riga);
    const ValoriScambio valori = valori_scambio(*campi);
    p.codice_modo = valori.codice_modo;
    p.valore_inviato = valori.inviato;
    p.valore_ricevuto = valori.ricevuto;
    p.campo_scambio = campo(valori.scambio);
    return p;
}

StoreSnapshot::Impronta StoreSnapshot::impronta_di(const std::filesystem::path& file) {
    return file_identity(file);
}

namespace {

// The files' size from which the snapshot reads and indexes them side by side.
constexpr std::uintmax_t kDimensioneInParallelo = 4 << 20;

} // namespace

std::optional<StoreSnapshot::Lettura> StoreSnapshot::leggi_se_cambiato(const File& f, const Impronta& ora) {
    if (f.letto && ora == f.impronta)
        return std::nullopt;
    Lettura l;
    // The status taken before the read: a change made while reading shows at the next look.
    l.impronta = ora;
    if (ora.exists) {
        auto byte = try_read_bytes(f.percorso);
        if (byte) {
            l.byte = std::move(*byte);
            l.trovato = true;
        }
    }
    return l;
}

void StoreSnapshot::prendi(File& f, Lettura&& l) {
    // The file is held as read and its lines are views into it: no copy of each line. The lines are split
    // once the bytes stand where they stay.
    f.righe.clear();
    f.byte = std::make_shared<const std::string>(std::move(l.byte));
    f.impronta = l.impronta;
    f.trovato = l.trovato;
    f.letto = true;
    ++letture_;
}

bool StoreSnapshot::rileggi(File& f) {
    auto letta = leggi_se_cambiato(f, impronta_di(f.percorso));
    if (!letta)
        return false;
    prendi(f, std::move(*letta));
    f.righe = split_line_views(*f.byte);
    return true;
}

void StoreSnapshot::aggiorna() {
    // The files are read side by side; only when every read succeeded does the snapshot take them, so a
    // failed read leaves it as it was.
    partecipanti_file_.percorso = cerca_partecipanti();
    File* const file[] = {&lib_1a_, &lib_2a_, &pool_1a_, &pool_2a_, &doppi_, &partecipanti_file_};
    constexpr std::size_t n = std::size(file);
    // Only the files that changed are read, side by side when they are large: small files are read and
    // indexed one after the other, and nothing at all is started when no file changed.
    std::array<Impronta, n> ora;
    std::uintmax_t dimensione = 0;
    bool da_leggere = false;
    for (std::size_t k = 0; k < n; ++k) {
        ora[k] = impronta_di(file[k]->percorso);
        if (!file[k]->letto || !(ora[k] == file[k]->impronta)) {
            da_leggere = true;
            dimensione += ora[k].size;
        }
    }
    if (!da_leggere)
        return;
    const std::size_t uno_per_filo = dimensione >= kDimensioneInParallelo ? 1 : n;
    std::array<std::optional<Lettura>, n> letti;
    for_blocks(
        n,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                letti[k] = leggi_se_cambiato(*file[k], ora[k]);
        },
        uno_per_filo);
    std::array<bool, n> cambiato{};
    for (std::size_t k = 0; k < n; ++k)
        if (letti[k]) {
            prendi(*file[k], std::move(*letti[k]));
            cambiato[k] = true;
        }
    for_blocks(
        n,
        [&](std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                if (cambiato[k])
                    file[k]->righe = split_line_views(*file[k]->byte);
        },
        uno_per_filo);
    // Each index is made from its own files, all of them at once.
    std::vector<std::function<void()>> indici;
    if (cambiato[0] || cambiato[1])
        indici.emplace_back([this] { indicizza(); });
    if (cambiato[2] || cambiato[3])
        indici.emplace_back([this] { indicizza_pool(); });
    if (cambiato[4])
        indici.emplace_back([this] { indicizza_doppi(); });
    if (cambiato[5])
        indici.emplace_back([this] { indicizza_partecipanti(); });
    run_together(indici, uno_per_filo);
}

std::filesystem::path StoreSnapshot::cerca_partecipanti() const {
    return file_di_riferimento(paths_->field_day(), store_names::kPartecipantiIta);
}

void StoreSnapshot::aggiorna_partecipanti() {
    partecipanti_file_.percorso = cerca_partecipanti();
    rileggi_partecipanti();
}

void StoreSnapshot::rileggi_partecipanti() {
    if (rileggi(partecipanti_file_))
        indicizza_partecipanti();
}

void StoreSnapshot::indicizza_partecipanti() {
    ++indicizzazioni_partecipanti_;
    partecipanti_ = ElencoPartecipanti(
        std::vector<std::string>(partecipanti_file_.righe.begin(), partecipanti_file_.righe.end()));
    indice_province_.clear();
    province_.clear();
    std::size_t pezzi = 0;
    for (const Partecipante& s : partecipanti_)
        pezzi += s.riga().size() >= 12 ? s.riga().size() - 11 : 0;
    pezzi_partecipanti_.prepara(pezzi);
    filtro_pezzi_.prepara(pezzi);
    for (const Partecipante& s : partecipanti_) {
        const std::string& p = s.riga();
        // A call filed twice takes the province of its later line.
        const std::uint32_t n = indice_province_.add(trim_view(s.colonna_call()));
        if (n == province_.size())
            province_.emplace_back();
        const std::string_view provincia = std::string_view(p).substr(p.size() < 2 ? 0 : p.size() - 2);
        province_[n].n = static_cast<std::uint8_t>(provincia.copy(province_[n].testo.data(), 2));
        // The pieces a 12-character text can be found as: every 12 characters of the line.
        const std::string categoria(s.categoria());
        for (std::size_t j = 0; j + 12 <= p.size(); ++j) {
            const Chiave14 pezzo = Chiave14::di(std::string_view(p).substr(j, 12), categoria);
            pezzi_partecipanti_.inserisci(pezzo);
            filtro_pezzi_.aggiungi(pezzo);
        }
    }
}

void StoreSnapshot::aggiorna_libreria_totale() {
    File& italiana = libreria_italiana_file_;
    File& estera = libreria_estera_file_;
    italiana.percorso = file_di_riferimento(paths_->field_day(), store_names::kLibreriaTotale);
    estera.percorso = file_di_riferimento(paths_->field_day(), names::kEstBiblioteca);
    auto letta_italiana = leggi_se_cambiato(italiana, impronta_di(italiana.percorso));
    auto letta_estera = leggi_se_cambiato(estera, impronta_di(estera.percorso));
    if (!letta_italiana && !letta_estera)
        return;
    // A file that did not change gives the lines the library already holds of it.
    const ElencoLibreriaTotale& prima = libreria_totale_;
    std::vector<std::string> italiane;
    if (letta_italiana)
        italiane = split_lines(letta_italiana->byte);
    else
        for (std::size_t k = 0; k < prima.n_italiane(); ++k)
            italiane.push_back(prima[k].riga());
    std::optional<std::vector<std::string>> estere;
    if (letta_estera ? letta_estera->trovato : estera.trovato) {
        if (letta_estera) {
            estere = split_lines(letta_estera->byte);
        } else {
            estere.emplace();
            for (std::size_t k = prima.n_italiane(); k < prima.size(); ++k)
                estere->push_back(prima[k].riga());
        }
    }
    // The lines are held by the library alone: the files' bytes are not kept.
    for (auto [f, l] : {std::pair{&italiana, &letta_italiana}, std::pair{&estera, &letta_estera}})
        if (*l) {
            prendi(*f, std::move(**l));
            f->byte.reset();
        }
    libreria_totale_ = ElencoLibreriaTotale(std::move(italiane), std::move(estere));
    ++indicizzazioni_libreria_totale_;
}

bool StoreSnapshot::partecipante_contiene(std::string_view testo, std::string_view categoria) const {
    if (testo.size() == 12 && categoria.size() == 2) {
        const Chiave14 chiave = Chiave14::di(testo, categoria);
        return filtro_pezzi_.forse(chiave) && pezzi_partecipanti_.contiene(chiave);
    }
    for (const Partecipante& p : partecipanti_)
        if (p.categoria() == categoria && p.riga().find(testo) != std::string::npos)
            return true;
    return false;
}

void StoreSnapshot::indicizza() {
    ++indicizzazioni_;
    righe_ = {};
    per_titolare_.clear();
    per_call_.clear();
    per_titolare_locatore_.clear();
    // Both libraries' lines as one run, 1A first. Which lines are usable is worked out on every core; each
    // usable line then takes its place in `righe_` and is split there, again on every core.
    std::vector<std::string_view> tutte;
    tutte.reserve(lib_1a_.righe.size() + lib_2a_.righe.size());
    tutte.insert(tutte.end(), lib_1a_.righe.begin(), lib_1a_.righe.end());
    tutte.insert(tutte.end(), lib_2a_.righe.begin(), lib_2a_.righe.end());
    std::vector<unsigned char> usabile(tutte.size());
    for_blocks(tutte.size(), [&](std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            usabile[k] = riga_libreria_usabile(tutte[k]) ? 1 : 0;
    });
    std::vector<std::size_t> sorgente;
    sorgente.reserve(tutte.size());
    for (std::size_t k = 0; k < tutte.size(); ++k)
        if (usabile[k])
            sorgente.push_back(k);
    const std::size_t n = sorgente.size();
    locatori_maiuscoli_.assign(std::size_t{6} * n, ' ');
    righe_ = FixedTable<RigaLibreria>(n, [&](std::size_t j) {
        const std::string_view v = tutte[sorgente[j]];
        RigaLibreria l;
        l.riga = v;
        l.n_titolare = static_cast<std::uint8_t>(rtrim_view(campo(v, colonne_lib_banda::kCall)).size());
        char* maiuscolo = locatori_maiuscoli_.data() + std::size_t{6} * j;
        for (std::size_t i = 0; i < 6; ++i)
            maiuscolo[i] = upper_ascii_char(v[24 + i]);
        l.maiuscolo = maiuscolo;
        return l;
    });
    // A station's lines stand together in a library: the titolare's entry is looked up again only when the
    // titolare changes from the line before.
    std::string_view ultimo_titolare;
    std::vector<std::size_t>* del_titolare = nullptr;
    for (std::size_t k = 0; k < righe_.size(); ++k) {
        const RigaLibreria& l = righe_[k];
        if (del_titolare == nullptr || l.titolare() != ultimo_titolare) {
            del_titolare = &per_titolare_[l.titolare()];
            ultimo_titolare = l.titolare();
        }
        del_titolare->push_back(k);
    }
    // The lines grouped by worked call on every core: each block groups its own lines, in order of first
    // appearance, with their locators counted; the blocks' groups are then joined in file order, so each
    // call's lines and locators stand as one pass over the file would give them.
    const auto aggiungi = [](std::vector<std::pair<std::string_view, std::size_t>>& v, std::string_view loc,
                             std::size_t quanti) {
        for (auto& [l, q] : v)
            if (l == loc) {
                q += quanti;
                return;
            }
        v.emplace_back(loc, quanti);
    };
    struct Gruppo {
        std::string_view call;
        std::vector<std::size_t> righe;
        LocatoriDiUnCall locatori;
    };
    const std::size_t blocchi = block_count(n);
    std::vector<std::vector<Gruppo>> gruppi(blocchi);
    std::vector<std::uint32_t> gruppo_di(n); // each line's group within its block
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<Gruppo>& g = gruppi[b];
        for (std::size_t k = da; k < a; ++k) {
            const RigaLibreria& l = righe_[k];
            const auto [it, nuovo] = indice.try_emplace(l.call(), static_cast<std::uint32_t>(g.size()));
            if (nuovo)
                g.push_back(Gruppo{l.call(), {}, {}});
            Gruppo& x = g[it->second];
            x.righe.push_back(k);
            ++x.locatori.righe;
            aggiungi(x.locatori.esatti, l.locatore(), 1);
            aggiungi(x.locatori.maiuscoli, l.locatore_maiuscolo(), 1);
            gruppo_di[k] = it->second;
        }
    });
    std::vector<std::vector<const LocatoriDiUnCall*>> locatori_di(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const Gruppo& g : gruppi[b]) {
            PerCall& pc = per_call_[g.call];
            pc.righe.insert(pc.righe.end(), g.righe.begin(), g.righe.end());
            pc.locatori.righe += g.locatori.righe;
            for (const auto& [l, q] : g.locatori.esatti)
                aggiungi(pc.locatori.esatti, l, q);
            for (const auto& [l, q] : g.locatori.maiuscoli)
                aggiungi(pc.locatori.maiuscoli, l, q);
            locatori_di[b].push_back(&pc.locatori);
        }
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            righe_[k].locatori_call = locatori_di[b][gruppo_di[k]];
    });
}

void StoreSnapshot::indicizza_pool() {
    pool_id_.clear();
    pool_per_titolare_.clear();
    pool_per_call_.clear();
    verso_.clear();
    inizio_verso_.assign(1, 0);
    prima_ora_errata_ = static_cast<std::size_t>(-1);
    // Every line is split on every core, each at its place; the titolari and calls are then numbered in file
    // order.
    const std::size_t n_1a = pool_1a_.righe.size();
    pool_ = {};
    pool_ = FixedTable<RigaPool>(n_1a + pool_2a_.righe.size(), [&](std::size_t k) {
        const bool di_1a = k < n_1a;
        RigaPool p = leggi_riga_pool(di_1a ? pool_1a_.righe[k] : pool_2a_.righe[k - n_1a]);
        p.n_categoria = di_1a ? 1 : 2;
        return p;
    });
    // The first damaged line, looked for on every core: each block finds its own first, the earliest
    // block's stands.
    {
        std::vector<std::size_t> primi(block_count(pool_.size()), pool_.size());
        for_numbered_blocks(pool_.size(), [&](std::size_t b, std::size_t da, std::size_t a) {
            for (std::size_t k = da; k < a; ++k)
                if (riga_pool_danneggiata(pool_[k])) {
                    primi[b] = k;
                    return;
                }
        });
        danneggiato_.reset();
        const auto primo = std::min_element(primi.begin(), primi.end());
        if (primo != primi.end() && *primo < pool_.size()) {
            const bool di_1a = *primo < n_1a;
            danneggiato_ =
                PoolDanneggiato{di_1a ? pool_1a_.percorso : pool_2a_.percorso,
                                (di_1a ? *primo : *primo - n_1a) + 1, std::string(pool_[*primo].riga)};
        }
    }
    // The titolari and calls numbered on every core: each block lists its texts in order of first appearance
    // (a line's titolare before its call) and gives each line its titolare's and call's place in that list;
    // the blocks' lists are then joined in file order, so the numbers are those of one pass over the pools.
    const std::size_t n = pool_.size();
    const std::size_t blocchi = block_count(n);
    std::vector<std::vector<std::string_view>> testi(blocchi);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> locali(n);
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        std::unordered_map<std::string_view, std::uint32_t> indice;
        std::vector<std::string_view>& t = testi[b];
        const auto numero = [&](std::string_view x) {
            const auto [it, nuovo] = indice.try_emplace(x, static_cast<std::uint32_t>(t.size()));
            if (nuovo)
                t.push_back(x);
            return it->second;
        };
        // A station's QSOs stand together in a pool: its number is looked up when the titolare changes.
        std::string_view ultimo_titolare;
        std::uint32_t numero_titolare = 0;
        bool primo = true;
        for (std::size_t k = da; k < a; ++k) {
            const RigaPool& p = pool_[k];
            if (!p.qso)
                continue;
            if (primo || p.titolare() != ultimo_titolare) {
                numero_titolare = numero(p.titolare());
                ultimo_titolare = p.titolare();
                primo = false;
            }
            locali[k] = {numero_titolare, numero(p.call())};
        }
    });
    std::vector<std::vector<std::uint32_t>> globali(blocchi);
    for (std::size_t b = 0; b < blocchi; ++b)
        for (const std::string_view x : testi[b]) {
            auto it = pool_id_.find(x);
            if (it == pool_id_.end())
                it = pool_id_.emplace(std::string(x), static_cast<std::uint32_t>(pool_id_.size())).first;
            globali[b].push_back(it->second);
        }
    for_numbered_blocks(n, [&](std::size_t b, std::size_t da, std::size_t a) {
        for (std::size_t k = da; k < a; ++k)
            if (pool_[k].qso) {
                pool_[k].id_titolare = globali[b][locali[k].first];
                pool_[k].id_call = globali[b][locali[k].second];
            }
    });
    // Each number's QSOs as titolare and as worked call, counted first so that every list is made at its
    // size.
    std::vector<std::uint32_t> come_titolare(pool_id_.size()), come_call(pool_id_.size());
    for (std::size_t k = 0; k < n; ++k)
        if (pool_[k].qso) {
            ++come_titolare[pool_[k].id_titolare];
            ++come_call[pool_[k].id_call];
        }
    pool_per_titolare_.assign(pool_id_.size(), {});
    pool_per_call_.assign(pool_id_.size(), {});
    for (std::size_t id = 0; id < pool_id_.size(); ++id) {
        pool_per_titolare_[id].reserve(come_titolare[id]);
        pool_per_call_[id].reserve(come_call[id]);
    }
    for (std::size_t k = 0; k < n; ++k) {
        const RigaPool& p = pool_[k];
        if (!p.qso)
            continue;
        pool_per_titolare_[p.id_titolare].push_back(k);
        pool_per_call_[p.id_call].push_back(k);
        if (p.ora_non_numerica != 0 && prima_ora_errata_ == static_cast<std::size_t>(-1))
            prima_ora_errata_ = k;
    }
    // Each call's records ordered by titolare without a sort: the titolari are taken in the order of their
    // numbers, each with its QSOs in file order, and each QSO is put at the next place of its call.
    inizio_verso_.assign(pool_id_.size() + 1, 0);
    for (std::size_t id = 0; id < pool_id_.size(); ++id)
        inizio_verso_[id + 1] = inizio_verso_[id] + come_call[id];
    verso_.resize(inizio_verso_.back());
    std::vector<std::size_t> prossimo(inizio_verso_.begin(), inizio_verso_.end() - 1);
    for (std::size_t id = 0; id < pool_per_titolare_.size(); ++id)
        for (const std::size_t k : pool_per_titolare_[id]) {
            const RigaPool& p = pool_[k];
            verso_[prossimo[p.id_call]++] = QsoDi{static_cast<std::uint32_t>(id),
                                                  static_cast<std::uint32_t>(k), p.ora_breve, p.modo_breve};
        }
}

std::span<const StoreSnapshot::QsoDi> StoreSnapshot::pool_verso(std::string_view call) const {
    auto it = pool_id_.find(call);
    if (it == pool_id_.end())
        return {};
    return {verso_.data() + inizio_verso_[it->second], verso_.data() + inizio_verso_[it->second + 1]};
}

std::string StoreSnapshot::chiave_coppia(std::string_view a, std::string_view b) {
    std::string k;
    k.reserve(a.size() + b.size() + 1);
    k.append(a);
    k.push_back('\n');
    k.append(b);
    return k;
}

void StoreSnapshot::indicizza_doppi() {
    coppie_doppie_.clear();
    for (const std::string_view v : doppi_.righe) {
        if (v.size() <= 12)
            continue;
        const std::string titolare(trim_view(campo(v, colonne_qso_doppio::kCall)));
        const auto campi = campi_record_vista(campo(v, colonne_qso_doppio::kRecord));
        if (!campi)
            continue;
        const std::string call(trim_view(campi->campo[2]));
        coppie_doppie_.try_emplace(chiave_coppia(titolare, call), 1);
        coppie_doppie_.try_emplace(chiave_coppia(call, titolare), 1);
    }
}

bool StoreSnapshot::coppia_doppia(std::string_view call_a, std::string_view call_b) const {
    return coppie_doppie_.find(chiave_coppia(call_a, call_b)) != coppie_doppie_.end();
}

const std::vector<std::size_t>& StoreSnapshot::pool_del_titolare(std::string_view titolare) const {
    static const std::vector<std::size_t> nessuna;
    auto it = pool_id_.find(titolare);
    return it == pool_id_.end() ? nessuna : pool_per_titolare_[it->second];
}

const std::vector<std::size_t>& StoreSnapshot::pool_con_call(std::string_view call) const {
    static const std::vector<std::size_t> nessuna;
    auto it = pool_id_.find(call);
    return it == pool_id_.end() ? nessuna : pool_per_call_[it->second];
}

const std::vector<std::size_t>& StoreSnapshot::del_titolare(std::string_view titolare) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_titolare_.find(titolare);
    return it == per_titolare_.end() ? nessuna : it->second;
}

std::span<const std::size_t> StoreSnapshot::del_titolare_nel_locatore(std::string_view titolare,
                                                                      std::string_view locatore) const {
    // Every locator of the libraries has six characters.
    if (locatore.size() != 6)
        return {};
    auto it = per_titolare_locatore_.find(titolare);
    if (it == per_titolare_locatore_.end()) {
        // A titolare's lines ordered by locator, file order kept within one locator; made at the titolare's
        // first look-up, since only the partners of missing QSOs are ever looked up.
        std::vector<std::pair<std::uint64_t, std::size_t>> ordinate;
        for (const std::size_t k : del_titolare(titolare))
            ordinate.emplace_back(locatore_in_numero(righe_[k].locatore()), k);
        std::sort(ordinate.begin(), ordinate.end());
        PerLocatore v;
        for (const auto& [l, k] : ordinate) {
            v.locatori.push_back(l);
            v.righe.push_back(k);
        }
        it = per_titolare_locatore_.emplace(std::string(titolare), std::move(v)).first;
    }
    const PerLocatore& v = it->second;
    const auto [da, a] = std::equal_range(v.locatori.begin(), v.locatori.end(), locatore_in_numero(locatore));
    return std::span<const std::size_t>(v.righe).subspan(static_cast<std::size_t>(da - v.locatori.begin()),
                                                         static_cast<std::size_t>(a - da));
}

const std::vector<std::size_t>& StoreSnapshot::con_call(std::string_view call12) const {
    static const std::vector<std::size_t> nessuna;
    auto it = per_call_.find(call12);
    return it == per_call_.end() ? nessuna : it->second.righe;
}

std::string StoreSnapshot::provincia(std::string_view call) const {
    const std::uint32_t n = indice_province_.find(call);
    return n == TextIndex::kNone ? std::string() : std::string(province_[n].testo.data(), province_[n].n);
}

std::string StoreSnapshot::categoria_partecipante(std::string_view call) const {
    const std::vector<std::size_t>& posizioni = partecipante(call);
    return posizioni.empty() ? std::string() : std::string(partecipanti_[posizioni.back()].categoria());
}

} // namespace volpe
