/*
 * Runs a job in up to two attempts: the kept form when the job has both a range and a tail, then
 * the whole content if nothing was kept because the file is another one.
 */
#include "file_writer.h"

namespace platform {

Replaced RunReplacement(const Replacement& job) {
    Replaced result;
    // Counts each piece before it is written, so a failed one counts too.
    const auto counted = [&result](const std::function<bool(const PieceWriter&)>& produce) {
        return [&result, &produce](const PieceWriter& write) {
            return produce([&result, &write](QByteArrayView piece) {
                result.bytesHanded += piece.size();
                return write(piece);
            });
        };
    };
    // Starting from NotTheSame sends a job without keep or tail straight to the whole write.
    KeptReplace kept = KeptReplace::NotTheSame;
    if (job.keep && job.tail) {
        kept = ReplaceFileKeeping(job.path, job.keep->of, job.keep->from, job.keep->to,
                                  counted(job.tail));
    }
    if (kept == KeptReplace::Replaced) {
        result.written = true;
        result.kept = true;
        result.bytesKept = job.keep->to - job.keep->from;
    } else if (kept == KeptReplace::NotTheSame) {
        // A failed kept replacement is not tried again whole: the same disk would refuse it.
        result.bytesHanded = 0;
        result.written = job.whole && ReplaceFileInPieces(job.path, counted(job.whole));
    }
    if (result.written)
        result.file = IdentityOf(job.path);
    return result;
}

}  // namespace platform
