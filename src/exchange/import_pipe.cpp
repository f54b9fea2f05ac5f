// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_pipe.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace varnel {

namespace {

constexpr std::size_t kBatch = 256;       // finds handed over at once
constexpr std::size_t kBatchesAhead = 4;  // how far the reading may run ahead

// Thrown on the reading thread when the taking side has stopped.
struct Stopped {};

}  // namespace

class ImportPipe {
public:
    void run(const std::function<void(ImportFinds&)>& read,
             const std::function<void(ImportFind&)>& take) {
        std::thread reader([this, &read] { readAll(read); });
        // However taking ends, the reading stops and its thread is joined.
        struct Joined {
            ImportPipe& pipe;
            std::thread& thread;
            ~Joined() {
                pipe.stop();
                thread.join();
            }
        } joined{*this, reader};
        Batch batch;
        while (receive(batch)) {
            for (std::size_t i = 0; i < batch.count; ++i) take(batch.finds[i]);
        }
        if (error_) std::rethrow_exception(error_);
    }

    // The reading side: hands a batch over and gets an empty one back.
    void send(std::vector<ImportFind>& finds, std::size_t count) {
        std::unique_lock lock(mutex_);
        roomFreed_.wait(lock, [this] { return stopped_ || full_.size() < kBatchesAhead; });
        if (stopped_) throw Stopped{};
        full_.push_back({std::move(finds), count});
        finds.clear();
        if (!spare_.empty()) {
            finds = std::move(spare_.back());
            spare_.pop_back();
        }
        filled_.notify_one();
    }

private:
    struct Batch {
        std::vector<ImportFind> finds;
        std::size_t count = 0;
    };

    void readAll(const std::function<void(ImportFinds&)>& read) {
        ImportFinds finds(*this);
        std::exception_ptr error;
        try {
            read(finds);
        } catch (const Stopped&) {
            return close(nullptr);
        } catch (...) {
            error = std::current_exception();
        }
        // What was found before an error is taken before the error is raised.
        try {
            if (finds.count_ > 0) send(finds.batch_, finds.count_);
        } catch (const Stopped&) {
        }
        close(error);
    }

    void close(std::exception_ptr error) {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        error_ = std::move(error);
        filled_.notify_one();
    }

    // The taking side: the next batch, the one taken before kept for its room.
    bool receive(Batch& batch) {
        std::unique_lock lock(mutex_);
        filled_.wait(lock, [this] { return !full_.empty() || ended_; });
        if (full_.empty()) return false;
        if (!batch.finds.empty()) spare_.push_back(std::move(batch.finds));
        batch = std::move(full_.front());
        full_.pop_front();
        roomFreed_.notify_one();
        return true;
    }

    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        roomFreed_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable filled_;
    std::condition_variable roomFreed_;
    std::deque<Batch> full_;
    std::vector<std::vector<ImportFind>> spare_;
    bool ended_ = false;
    bool stopped_ = false;
    std::exception_ptr error_;
};

void ImportFinds::offer(const ImportValues& values, std::size_t line) {
    ImportFind& find = next(ImportFind::Kind::Contact);
    find.values = values;
    find.lineNumber = line;
}

void ImportFinds::skip(const std::string& line) { next(ImportFind::Kind::Skip).line = line; }

void ImportFinds::note(const std::string& line) { next(ImportFind::Kind::Note).line = line; }

ImportValues& ImportFinds::valuesToFill(const std::string& homeCountry) {
    ImportValues& values = slot().values;
    values.clear();
    values.homeCountry = homeCountry;
    return values;
}

void ImportFinds::offerValues(std::size_t line) {
    next(ImportFind::Kind::Contact).lineNumber = line;
}

VCard& ImportFinds::cardToFill() { return slot().card; }

void ImportFinds::offerCard(std::size_t line) { next(ImportFind::Kind::Card).lineNumber = line; }

// The next find, not yet counted.
ImportFind& ImportFinds::slot() {
    if (count_ == kBatch) {
        pipe_.send(batch_, count_);
        count_ = 0;
    }
    if (count_ == batch_.size()) {
        // A find is large (a card's parts): a batch is made once at its size, never moved.
        if (batch_.empty()) batch_.reserve(kBatch);
        batch_.emplace_back();
    }
    return batch_[count_];
}

ImportFind& ImportFinds::next(ImportFind::Kind kind) {
    ImportFind& find = slot();
    ++count_;
    find.kind = kind;
    return find;
}

void readBeside(const std::function<void(ImportFinds&)>& read,
                const std::function<void(ImportFind&)>& take) {
    ImportPipe pipe;
    pipe.run(read, take);
}

}  // namespace varnel
