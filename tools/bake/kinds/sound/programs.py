"""The programs that speak, play and encode for us."""

import tempfile
from array import array
from pathlib import Path

from job import BakeError, run_tool

from . import synth

_SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
_VOICE = "cmu_us_slt_arctic_hts"
_RAW = ("-t", "f32", "-r", synth.RATE, "-c", 1)

# Evens out her syllables, so that she is heard over the effects without higher peaks.
_VOICE_POLISH = "highpass 90 gain -n -3 compand 0.002,0.06 6:-70,-70,-40,-34,-22,-16,0,-10 0 -90 0.004".split()


def say(words, rate, within):
    """The girl's voice. She speaks faster than `rate` if she must, to finish `within` so many seconds."""
    while rate < 2:
        speed = f'(set! hts_engine_params (cons \'("-r" {rate}) hts_engine_params))'
        with tempfile.TemporaryDirectory() as scratch:
            wave = Path(scratch) / "said.wav"
            run_tool("text2wave", "-eval", f"(voice_{_VOICE})", "-eval", speed, "-o", wave, stdin=words.encode())
            if not wave.is_file() or not wave.stat().st_size:
                raise BakeError(f"festival said nothing: is the voice {_VOICE} installed? (see packages.txt)")
            samples = _trimmed(_decode(wave, *_VOICE_POLISH))
        if len(samples) <= within * synth.RATE:
            return samples
        rate *= 1.02 * len(samples) / synth.RATE / within
    raise BakeError(f'"{words}" cannot be said within {within} s')


def play(tune):
    """A tune in ABC notation, played on the sound font, with all that rings on after it."""
    if not _SOUND_FONT.is_file():
        raise BakeError(f"{_SOUND_FONT.name} is not installed (see packages.txt)")
    with tempfile.TemporaryDirectory() as scratch:
        abc, midi, wave = (Path(scratch) / name for name in ("tune.abc", "tune.mid", "tune.wav"))
        abc.write_text(tune, encoding="utf-8")
        report = run_tool("abc2midi", abc, "-o", midi).decode(errors="replace")
        if errors := [line for line in report.splitlines() if line.startswith("Error")]:
            raise BakeError(f"abc2midi: {errors[0]}")
        settings = ("-r", synth.RATE, "-O", "float", "-o", "synth.dynamic-sample-loading=1", "--chorus=no")
        run_tool("fluidsynth", "-niq", *settings, "-F", wave, _SOUND_FONT, midi)
        return _decode(wave, "highpass", 35)


def encode(samples, path):
    if path.suffix == ".mp3":
        # lame records its padding in the file, so that the sound decodes to its exact length.
        pcm = array("h", (round(sample * 32767) for sample in samples)).tobytes()
        raw = ("-r", "-s", synth.RATE / 1000, "-m", "m")
        run_tool("lame", "--quiet", *raw, "-V", 2, "--noreplaygain", "-", path, stdin=pcm)
    else:
        run_tool("sox", "-R", *_RAW, "-", path, stdin=array("f", samples).tobytes())


def _decode(wave, *effects):
    return list(array("f", run_tool("sox", "-R", wave, *_RAW, "-", *effects)))


def _trimmed(samples):
    """Without the silence before and after, but for a breath."""
    threshold, margin = synth.peak(samples) / 100, synth.count(0.04)
    heard = [index for index, sample in enumerate(samples) if abs(sample) >= threshold]
    return synth.faded(samples[max(heard[0] - margin, 0) : heard[-1] + margin], 0.01, 0.02)
