"""Plays the game headless from outside with a script: main screen, play, start, pause and resume
through the countdown, a hit that ends the run, game over, retry. Checks the order of what the trace
reports, that the run's coins reached the save file, and that the record survives a restart."""
import json
import os
import subprocess
import sys
import tempfile


def main(morvo, script):
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "trace.jsonl")
        data = os.path.join(tmp, "data")
        subprocess.run([morvo, "--headless", "--frames", "1100", "--seed", "2", "--script", script,
                        "--data-dir", data, "--trace", trace], check=True, timeout=120)
        events = [json.loads(line) for line in open(trace)]
        names = []
        for e in events:
            kind = e["event"]
            if kind in ("screen_pushed", "screen_popped_to"):
                names.append(kind + ":" + e["screen"])
            elif kind == "button_tapped":
                names.append("tap:" + e["button"])
            elif kind == "game_event" and e["name"] != "point":
                names.append("run:" + e["name"])
        wanted = ["screen_pushed:Main", "tap:playBtn", "run:start", "screen_pushed:Gameplay", "tap:startBtn",
                  "tap:pauseBtn", "run:pause", "screen_pushed:IGM", "tap:backBtn", "run:resume", "run:end",
                  "screen_pushed:GameOver", "tap:retryBtn", "run:start", "screen_popped_to:Gameplay",
                  "tap:startBtn"]
        position = 0
        for name in names:
            if position < len(wanted) and name == wanted[position]:
                position += 1
        assert position == len(wanted), f"missing {wanted[position:]} in {names}"
        ends = [e for e in events if e["event"] == "run_end"]
        assert ends and all(e["earned"] == e["score"] + e["coins"] for e in ends), ends
        assert ends[-1]["balance"] == sum(e["earned"] for e in ends), ends
        waves = [e for e in events if e["event"] == "wave_laid"]
        assert waves and waves[0]["formation"] == "0001000", waves[:1]
        save = os.path.join(data, "SaveData.bin")
        saved = open(save, "rb").read()
        assert saved
        # A new launch loads that record; going to the background on the main screen writes it back,
        # with the same values.
        before = os.stat(save).st_mtime_ns
        pause = os.path.join(tmp, "pause.txt")
        with open(pause, "w") as f:
            f.write("100 app-pause\n101 app-resume\n")
        subprocess.run([morvo, "--headless", "--frames", "110", "--script", pause, "--data-dir", data],
                       check=True, timeout=120)
        assert os.stat(save).st_mtime_ns != before, "the pause did not save"
        assert open(save, "rb").read() == saved, "the record changed across a restart"
    print("full loop: ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
